/*
 * Turns a car's wheels and decides which tyres leave marks and squeal. Simulate handles the
 * rotation by itself; the two skid methods judge the driving state and pass each tyre to Mark,
 * which keeps the index of its strip's last section between frames. They must therefore be called
 * steadily, also when nothing skids, so that strips end.
 */
#include "vehicle/parts/WheelController.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "player/GameScenario.h"
#include "vehicle/CarAudio.h"

namespace vx {

namespace {

constexpr float FastMs = 27.77777f; ///< 100 km/h: slower than this, only wheelspin marks the road.
constexpr float HardPedal = 0.4f;
constexpr float HardSteering = 0.8f;
constexpr float GearSpinSeconds = 0.5f;
constexpr float SpinHysteresis = 0.2f;

// The right wheel copies the left one's rotation, and a pair that lacks either wheel is not
// turned.
void Turn(const Ref<Object>& left, const Ref<Object>& right, float spin, float steer) {
    if (left && right) {
        left->SetLocalEuler({spin, steer, 0});
        right->SetLocalRotation(left->LocalRotation());
    }
}

/// Continues a wheel's strip, or ends it.
void Mark(const Ref<Object>& tyre, bool skids, float intensity, int& last) {
    last = skids ? SkidmarkManager::Instance().AddSkidMark(tyre->Position(), Axis::Up, intensity, last)
                 : SkidmarkManager::NoMark;
}

} // namespace

void WheelController::OnCreate() {
    // This vehicle needs twice the acceleration to spin its wheels: with rear drive, 8.4 instead
    // of 4.2, and 5.4 instead of 2.7 after a gear change.
    const float grip = GameScenario::Instance().Vehicle() == "Formula1" ? 2 : 1;
    mPowerSpinAccThreshold = grip * (fwd && rwd ? 5 : 4.2f);
    mGearChangeSpinAccThreshold = grip * (!rwd ? 2.3f : (fwd ? 3.2f : 2.7f));
    mSkidSoundLevel = CarAudio::EffectsVolume();
}

void WheelController::Simulate(float dt, float speedMs, float steerDegrees, bool simulateOnly) {
    // With a radius of 0.36 m, 20 m/s gives about 531 turns a minute. The radius must not be 0.
    mWheelRPM = speedMs / (mWheelRadius * 6.28f) * 60;
    // Ten times the true rate, which blurs the spokes.
    mWheelRotation = Math::Wrap(mWheelRotation + mWheelRPM * 60 * dt, 360);
    if (!simulateOnly) {
        Turn(FrontLeftAxis, FrontRightAxis, mWheelRotation, steerDegrees);
        Turn(RearLeftAxis, RearRightAxis, mWheelRotation, 0);
    }
}

bool WheelController::IsSpinning(float dt, const Driving& driving) {
    if (driving.Throttle <= HardPedal) {
        return false;
    }
    bool afterShift = false;
    // A gear change starts the timer, and for half a second the lower threshold applies as well.
    // The timer stands still while the throttle is at or below HardPedal.
    if (driving.GearChange || mGearChangeSpinTimer > 0) {
        mGearChangeSpinTimer += dt;
        if (mGearChangeSpinTimer < GearSpinSeconds) {
            afterShift = driving.Acceleration > mGearChangeSpinAccThreshold;
        } else {
            mGearChangeSpinTimer = 0;
        }
    }
    // Spin begins above the threshold but lasts until 0.2 below it, say from 4.2 down to 4.0, so
    // marks do not flicker around the limit. mSpinning still holds the last frame's answer here.
    return afterShift || driving.Acceleration > mPowerSpinAccThreshold - (mSpinning ? SpinHysteresis : 0);
}

void WheelController::HandleWheelSkidmarks2(float dt, const Driving& driving) {
    const bool isFast = driving.SpeedMs > FastMs;
    const bool locks = isFast && driving.Brake > HardPedal;
    mSpinning = IsSpinning(dt, driving);
    const bool frontSpins = mSpinning && fwd;
    const bool rearSpins = mSpinning && rwd;
    const float brakeMark = locks ? driving.Brake * 0.45f : 0;
    // On a driven axle wheelspin wins over braking: full throttle marks at 0.9, full braking at
    // 0.45.
    const float front = frontSpins ? driving.Throttle * 0.9f : brakeMark;
    const float rear = rearSpins ? driving.Throttle * 0.9f : brakeMark;
    // The wheel on the outside of the turn.
    const bool leftSlides = isFast && driving.Steering > HardSteering;
    const bool rightSlides = isFast && driving.Steering < -HardSteering;
    const float slide = std::abs(driving.Steering) * 0.9f;

    // Each wheel is passed on even when it grips, because that is what ends its strip.
    Mark(FrontLeftSkidPosition, locks || frontSpins, front, mLastSkidmarkFL);
    Mark(FrontRightSkidPosition, locks || frontSpins, front, mLastSkidmarkFR);
    Mark(RearLeftSkidPosition, locks || rearSpins || leftSlides, leftSlides ? slide : rear, mLastSkidmarkRL);
    Mark(RearRightSkidPosition, locks || rearSpins || rightSlides, rightSlides ? slide : rear, mLastSkidmarkRR);
    Squeal(locks || frontSpins || rearSpins || leftSlides || rightSlides);
}

void WheelController::HandleWheelSkidmarks(float speedMs, float lateralSpeed, float lateralAcceleration) {
    const float side = Math::Sign(lateralSpeed);
    // Multiplying by the sign compares sizes for both directions, and also demands that the
    // acceleration points the way the car slides: a speed of -0.8 with -0.7 passes, with +0.7 it
    // does not.
    const bool slides = speedMs > 30 && lateralSpeed * side > 0.5f && lateralAcceleration * side > 0.6f;
    Mark(side > 0 ? RearLeftSkidPosition : RearRightSkidPosition, slides, 0.8f, mLastSkidmarkFL);
}

void WheelController::Squeal(bool skids) const {
    if (!WheelSKidSoundSource) {
        return;
    }
    const float volume = skids ? mSkidSoundLevel * WheelSkidSoundLevel * CarAudio::RaceLevel() : 0;
    // Silence stops the source. One that is already playing is left alone, as starting it each
    // frame would make it stutter.
    if (volume < CarAudio::SilentBelow) {
        WheelSKidSoundSource->Stop();
    } else if (!WheelSKidSoundSource->IsPlaying()) {
        CarAudio::Play(WheelSKidSoundSource.Get(), volume);
    }
}

} // namespace vx
