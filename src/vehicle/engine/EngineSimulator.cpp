/*
 * Simulate turns the gearbox speed into engine revs, then revs and throttle into torque, and
 * scales that by the gear for the wheels. In neutral the torque of the last step drives the revs
 * instead. Results of one step, such as mPreviousEngineRPM and mEngineProducedTorque, feed the
 * next, so the order inside Simulate matters. Nitro multiplies the throttle while UseNitro keeps
 * it on, and Simulate drains its level.
 */
#include "vehicle/engine/EngineSimulator.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "vehicle/CarAudio.h"
#include "vehicle/Units.h"

namespace vx {

namespace {

constexpr float SimulatedGearChangeTime = 0.03f;
constexpr float FuelCutSeconds = 0.2f;
constexpr float LimiterMarginRpm = 50;
/// The revs follow the wheels directly while they are this near, and glide otherwise.
constexpr float DirectDriveRpm = 1000;
constexpr float ClutchCatchRpm = 50;
constexpr float LowGearGlideSeconds = 0.6f;
constexpr float DownshiftGlideSeconds = 0.2f;
constexpr float InGearInertia = 0.5f;
constexpr float NitroPerSecond = 7.5f;
constexpr float JetDelay = 0.2f; ///< Seconds into the valve's sound.
constexpr float JetPitchRise = 0.3f;
constexpr float JetPitchRisePerSecond = 0.0625f;

} // namespace

void EngineSimulator::OnCreate() {
    mSoundEffectVolume = CarAudio::EffectsVolume();
    if (mSoundEffectVolume < CarAudio::SilentBelow) {
        GearChangeSound = NitrousStartSound = NitrousMiddleSound = NitrousEndSound = nullptr;
    } else if (NitrousMiddleSound) {
        mNitriousMiddlePitchStart = NitrousMiddleSound->Pitch;
    }
}

float EngineSimulator::Simulate(float dt, float gearboxRpm, bool simulateOnly) {
    if (simulateOnly) {
        GearChangeTime = SimulatedGearChangeTime;
    }
    mGearboxRpm = gearboxRpm;
    mSimulateOnly = simulateOnly;
    mCurrentEngineRPM = std::max(GetEngineRPM(dt), MinEngineRPM);

    if (mCurrentGear == Gears::Neutral) {
        // GetEngineRPM already applies EngineInertia in neutral, so an inertial torque here would
        // count it twice.
        mEngineEngineRadDiff = 0;
    } else if (dt > 0) {
        // A jump of 100 rpm is about 10.5 rad/s and is held to 10. The clamp and the smoothing
        // soften the torque that a sudden change of revs causes.
        const float change = (mCurrentEngineRPM - mPreviousEngineRPM) * RpmToRadiansPerSecond;
        mEngineEngineRadDiff =
            Math::SmoothDamp(mEngineEngineRadDiff, Math::Clamp(change, -10.0f, 10.0f), mRadDiffVelocity, 0.2f, dt);
    }
    mEngineProducedTorque = CalculateEngineTorque(dt);
    const bool isShifting = mCurrentGear >= Gears::First && mClutchEffect;
    const float ratio = isShifting ? 0 : GearRatio[size_t(mCurrentGear)] * GetFinalRatio();
    const float wheelTorque = EngineToWheelTorqueLoseRatio * mEngineProducedTorque * ratio;

    // This must follow the change worked out above, which needs the old value.
    mPreviousEngineRPM = mCurrentEngineRPM;
    HandleAutomaticGearMaxPowerMode();
    HandleNitro(dt);
    mSimulationTime += dt;
    return wheelTorque;
}

// True from 50 rpm below the limit, whereas LimitedThrottle cuts only above the limit itself.
bool EngineSimulator::IsEngineCutOff() const { return mCurrentEngineRPM > MaxEngineRPM - LimiterMarginRpm; }

float EngineSimulator::GetEngineRPM(float dt) {
    if (mCurrentGear == Gears::Neutral) {
        mClutchEffect = false; // There is no gear to catch up with, and the car must keep its drag.
        // For example, 100 N·m on an inertia of 0.5 for 0.01 s adds 2 rad/s, about 19 rpm.
        mRpmForInternalUsage = mPreviousEngineRPM + mEngineProducedTorque / EngineInertia * dt * RadiansPerSecondToRpm;
        return mRpmForInternalUsage;
    }
    const float target = RpmInGear(mCurrentGear);
    if (std::abs(target - mRpmForInternalUsage) < DirectDriveRpm && !mClutchRpmSmooth && !mClutchEffect) {
        RestartGlide(target);
        return target;
    }
    mRpmForInternalUsage = Glide(dt, target);
    // Without the clutch effect, a glide begins at a gap of 1000 rpm but ends only within 50. From
    // 6000 rpm towards 4800, it lasts until the revs drop below 4850.
    mClutchRpmSmooth = std::abs(target - mRpmForInternalUsage) >= ClutchCatchRpm;
    // This can end the clutch effect but not begin it.
    mClutchEffect = mClutchEffect && mClutchRpmSmooth;
    return mRpmForInternalUsage;
}

float EngineSimulator::Glide(float dt, float target) {
    mGearChangeLerp.To = target;
    if (std::exchange(mFirstShot, false)) {
        RestartGlide(target);
        return target;
    }
    if (mCurrentGear <= Gears::First) {
        return mGearChangeLerp.Lerp(dt, LowGearGlideSeconds);
    }
    // Rising revs, as on a downshift, glide in 0.2 s, and falling ones take GearChangeTime.
    return mGearChangeLerp.Lerp(dt, target > mRpmForInternalUsage ? DownshiftGlideSeconds : GearChangeTime);
}

void EngineSimulator::RestartGlide(float rpm) {
    mRpmForInternalUsage = rpm;
    mGearChangeLerp.Reset();
    mGearChangeLerp.From = rpm;
}

float EngineSimulator::CalculateEngineTorque(float dt) {
    const float rpm = mCurrentEngineRPM;
    const bool isIdling = rpm < MinEngineRPM + 20;
    // At full throttle without nitro the damping cancels out, and with no throttle it brakes the
    // engine. At 3000 rpm and a friction of 0.2 it is about 44 N·m.
    const float damping = isIdling ? 0 : EngineFriction * (1.5f + rpm * RpmToRadiansPerSecond * 0.7f);
    const float inertial = dt > 0 ? mEngineEngineRadDiff / dt * InGearInertia : 0;
    const float throttle = LimitedThrottle(dt) * (mUsingNitro ? NitroConstant : 1);
    return throttle * (GetEngineTorqeAtRMP(rpm) + damping + mAdditionalTorque) - damping - inertial;
}

float EngineSimulator::LimitedThrottle(float dt) {
    if (mCurrentEngineRPM > MaxEngineRPM) {
        mEngineCutOffTimer = 0;
    }
    // The cut lasts 0.2 s from the last step over the limit, about ten steps of 0.02 s.
    if (mEngineCutOffTimer < FuelCutSeconds) {
        mEngineCutOffTimer += dt;
        mMotorInput = 0;
        return 0;
    }
    // The forced values change only what is heard, while the torque follows the driver's throttle.
    mMotorInput = mForceMotorInputToZero ? 0 : (mForceMotorInputToOne ? 1 : mInputThrottle);
    return mInputThrottle;
}

void EngineSimulator::UseNitro(bool use) {
    if (use && mNitroLevel > 0) {
        // True fires on every call while nitro burns, but false fires once at the end.
        OnNitroEvent.Fire(true);
        mUsingNitro = true;
        BurnNitrous();
        return;
    }
    if (mUsingNitro) {
        OnNitroEvent.Fire(false);
    }
    mUsingNitro = false;
    RestNitrous();
}

void EngineSimulator::BurnNitrous() const {
    if (!NitrousStartSound || !NitrousMiddleSound) {
        return;
    }
    AudioSource& start = *NitrousStartSound;
    AudioSource& jet = *NitrousMiddleSound;
    const float level = mSoundEffectVolume * CarAudio::RaceLevel();
    if (!start.IsPlaying() && !jet.IsPlaying()) {
        CarAudio::Play(&start, level * NitrousStartSoundVolume);
    }
    // Once started, the jet keeps itself going after the valve falls silent. Its pitch takes 4.8 s
    // to rise by 0.3.
    if (start.Position() > JetDelay || jet.IsPlaying()) {
        jet.Pitch = Math::MoveTowards(jet.Pitch, mNitriousMiddlePitchStart + JetPitchRise,
                                      Time::Delta() * JetPitchRisePerSecond);
        CarAudio::Play(&jet, Math::MoveTowards(jet.Volume, level * NitrousMiddleSoundVolume, Time::Delta()));
    }
}

void EngineSimulator::RestNitrous() const {
    if (!NitrousStartSound || !NitrousMiddleSound || !NitrousEndSound) {
        return;
    }
    AudioSource& jet = *NitrousMiddleSound;
    jet.Pitch = mNitriousMiddlePitchStart;
    jet.Volume = 0;
    // Only the first call after a burn finds the jet playing, so the hiss is not repeated in every
    // frame.
    if (jet.IsPlaying()) {
        NitrousStartSound->Stop();
        jet.Stop();
        if (!NitrousEndSound->IsPlaying()) {
            CarAudio::Play(NitrousEndSound.Get(), mSoundEffectVolume * CarAudio::RaceLevel() * NitrousEndSoundVolume);
        }
    }
}

void EngineSimulator::SetNitroLevel(float level, bool silent) {
    const bool wasEmpty = mNitroLevel == 0;
    mNitroLevel = Math::Clamp(level, 0.0f, 100.0f);
    if (!silent && (level == 0 || (wasEmpty && level > 0))) {
        OnNitroAvailableEvent.Fire(level != 0);
    }
}

void EngineSimulator::HandleNitro(float dt) {
    if (mUsingNitro) {
        // A full level of 100 lasts about 13.3 s. It may end just below 0, which counts as empty
        // too.
        mNitroLevel -= NitroPerSecond * dt;
    }
    if ((mNitroLevel > 0) != (mOldNitroLevel > 0)) {
        OnNitroAvailableEvent.Fire(mNitroLevel > 0);
    }
    mOldNitroLevel = mNitroLevel;
}

void EngineSimulator::ApplyAdditionalPower(float power) {
    mAdditionalPower = power;
    mPeaks = Powertrain::CalculateMaxPowerTorque(EngineTorqueCurve, CurveStep());
    // This needs the peaks worked out just above. The same power takes more torque at a lower
    // peak: 50 hp is about 70 N·m at 5000 rpm, and twice that at 2500.
    mAdditionalTorque = power * TorqueRpmPerHorsepower / mPeaks.PowerRpm;
}

float EngineSimulator::GetEngineTorqeAtRMP(float rpm) const {
    return Powertrain::TorqueAt(EngineTorqueCurve, CurveStep(), rpm) * TorqueCoefficient;
}

float EngineSimulator::PowerAt(float rpm) const {
    // TorqueCoefficient scales the curve's share only, not the upgrade's.
    return Powertrain::Horsepower(GetEngineTorqeAtRMP(rpm) + mAdditionalTorque, rpm);
}

} // namespace vx
