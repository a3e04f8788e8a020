/*
 * Turns pedal and gear input into the car's speed and forward position. Requests are stored here
 * and passed to the engine, and a shift may wait until the driver's hand reaches the lever. Each
 * frame Advance derives an acceleration from wheels and engine, lets the lean step limit it, then
 * moves the car and tilts its body. The acceleration and movement steps also serve simulated runs,
 * so they change speed and counters even with simulateOnly set.
 */
#include "vehicle/car/PlayerVehicleController.h"

#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "player/GameScenario.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "vehicle/cockpit/HandsAnimator.h"
#include "vehicle/engine/EngineSimulator.h"
#include "vehicle/parts/PlayerVehicleLightController.h"
#include "vehicle/parts/WheelController.h"
#include "vehicle/setup/PlayerVehicleSetup.h"

namespace vx {

namespace {

constexpr float PedalTouched = 0.05f;
constexpr float PedalPressed = 0.5f;
/// Below this the pedals may take the automatic gearbox out of gear.
constexpr float CrawlSpeedMs = 5;
constexpr float HighestSpeedMs = 100000;
constexpr float LongestMove = 100; ///< Metres in one frame.
constexpr float WheelLockDegrees = 7;

} // namespace

// In automatic reverse the pedals swap roles: a throttle of 0.8 lands in mInputBrake. With
// automatic shifting on, the same push below 5 m/s also asks for neutral, and a later call that
// finds the car in neutral asks for first.
void PlayerVehicleController::SetThrottle(float throttle) {
    throttle = Math::Clamp01(throttle);
    const bool isReversing = AutomaticTransmission && mCurrentGeaar == Gears::Reverse;
    (isReversing ? mInputBrake : mInputThrottle) = throttle;
    if (AutomaticTransmission && mAutoShiftGearFromThrottleAndBrake && throttle > PedalPressed) {
        if (isReversing && mCurrentSpeedMs < CrawlSpeedMs) {
            ShiftGear(Gears::Neutral);
        } else if (mCurrentGeaar == Gears::Neutral) {
            ShiftGear(Gears::First);
        }
    }
    // Passes on the stored input, not the argument: in automatic reverse the brake pedal fills
    // mInputThrottle, and SetBrake leaves it to this call to reach the engine.
    mEngine->SetThrottle(mInputThrottle);
}

void PlayerVehicleController::SetBrake(float brake) {
    brake = Math::Clamp01(brake);
    const bool isReversing = AutomaticTransmission && mCurrentGeaar == Gears::Reverse;
    (isReversing ? mInputThrottle : mInputBrake) = brake;
    if (AutomaticTransmission && mAutoShiftGearFromThrottleAndBrake && brake > PedalPressed &&
        mCurrentGeaar >= Gears::First && mCurrentSpeedMs < CrawlSpeedMs) {
        ShiftGear(Gears::Neutral);
    }
    if (mLights) {
        // Follows the stored input, so in automatic reverse the brake pedal, which then drives the
        // car, does not light the lamps.
        mLights->SetBrakeLights(mInputBrake > PedalTouched);
    }
}

void PlayerVehicleController::SetGear(int gear, bool silent) { mEngine->SetGear(gear, silent); }

void PlayerVehicleController::SetAutomaticGearMode(EAutomaticGearMode mode) { mEngine->SetAutomaticGearMode(mode); }

void PlayerVehicleController::SetAutomaticTransmission(bool automatic) {
    AutomaticTransmission = automatic;
    mEngine->SetAutomaticTransmission(automatic);
}

void PlayerVehicleController::HandleGearButton(bool pressed, bool& wasPressed, int step) {
    if (AutomaticTransmission) {
        return;
    }
    // From the gear being put in, so that presses quicker than the hand or the frame each shift once more.
    if (pressed && !wasPressed) {
        // In second with third on its way, another press up asks for fourth.
        ShiftGear(ComingGear() + step);
    }
    wasPressed = pressed;
}

bool PlayerVehicleController::IsHandBringingGear() const {
    // The state test matters: a request left over while the hand does something else does not
    // count as a coming gear.
    return mGearAwaitingHand && mHands && mHands->State() == HandsAnimator::RightHandState::GOING_TO_GEAR;
}

int PlayerVehicleController::ComingGear() const {
    return IsHandBringingGear() ? *mGearAwaitingHand : mEngine->GetCurrentGear();
}

void PlayerVehicleController::ShiftGear(int gear) {
    if (gear < Gears::Neutral || gear >= int(mEngine->GearRatio.size()) || gear == ComingGear()) {
        return;
    }
    if (!mHands || mHands->IsHandOnGear()) {
        // Drops any older request, so that a callback still pending finds nothing to put in.
        mGearAwaitingHand.reset();
        WaitHandAndShiftGear(gear);
        return;
    }
    // The hand, once sent, puts in whatever gear was asked for last as it reaches the lever.
    const bool isHandOnItsWay = IsHandBringingGear();
    mGearAwaitingHand = gear;
    // Only the first request sends the hand. If third and then fourth are asked for during one
    // reach, the callback puts in fourth alone.
    if (!isHandOnItsWay) {
        mHands->ShiftGear([car = Ref(*this)] {
            if (car && car->mGearAwaitingHand) {
                car->WaitHandAndShiftGear(*std::exchange(car->mGearAwaitingHand, std::nullopt));
            }
        });
    }
}

// Does not wait itself: it runs once the hand is at the lever, or at once when there are no hands.
// The direction event must come before SetGear, because its test reads the gear being left.
void PlayerVehicleController::WaitHandAndShiftGear(int gear) {
    if (mEngine->GetCurrentGear() < Gears::First && gear >= Gears::First) {
        OnIntendedDirectionChangedEvent.Fire(true);
    }
    SetGear(gear, false);
    if (mHands) {
        mHands->ShiftGear({});
    }
    // Lifts the throttle until the next SetThrottle. When the shift came directly from
    // SetThrottle, that call goes on to hand this zero to the engine.
    mInputThrottle = 0;
}

void PlayerVehicleController::Advance(float dt, const Contacts& contacts) {
    // Wheels, engine and lean run on this unscaled time; the camera and the forward move take dt.
    const float realDt = dt / Config::Game::TimeScale;
    if (mPausedStateMinimumSpeed) {
        mCurrentSpeedMs = MinSpeedMs;
    }
    float acceleration = AccelerationSimulation(realDt, mInputSteer, contacts.ChainFriction, contacts.ChainMass, false);
    mCurrentAcceleration = acceleration;
    // May change acceleration through its reference, so it has to run before the camera and the
    // movement use the value. mCurrentAcceleration keeps the figure from before.
    const float lean = LeanAcceleration(acceleration);

    const bool slides = mCrashCameraSlideTimer.IsRunning();
    mCameraFeel.Update({.DeltaTime = dt,
                        .Speed = mCurrentSpeedMs,
                        .LateralSpeed = mCurrentLateralSpeed,
                        .Acceleration = acceleration,
                        .LateralAcceleration = mCurrentLateralAcceleration,
                        .Throttle = mInputThrottle,
                        .Brake = mInputBrake,
                        .Bump = slides ? std::optional(mSmallCrashMagnitude) : std::nullopt,
                        .InForwardGear = mCurrentGeaar >= Gears::First,
                        .BurnsNitro = mEngine->UsingNitro(),
                        .IsPortrait = Config::Game::IsPortrait(),
                        .CameraMode = PlayerData::Instance().CameraMode.Get()});
    // A crashed car stays where it is, while its engine, camera and lean go on.
    if (!mCrashed) {
        MovementSimulation(dt, acceleration, false);
    }
    RotationSimulation(realDt, lean);
}

// The body pitches only for what the driver asks for, so that gear changes and the limiter do not rock it.
float PlayerVehicleController::LeanAcceleration(float& acceleration) const {
    const bool pulls = mInputThrottle >= PedalTouched;
    const bool brakes = mInputBrake >= PedalTouched;
    // With both pedals down any acceleration but zero is refused, since one of the two conditions
    // must hold.
    if (mEngine->IsEngineCutOff() || (!pulls && !brakes) || (pulls && acceleration < 0) ||
        (brakes && acceleration > 0)) {
        return 0;
    }
    // At the lowest speed the caller's value is limited too: 250 becomes 200 for the move as well
    // as for the lean.
    if (mCurrentSpeedMs < MinSpeedMs + 0.01f) {
        acceleration = Math::Clamp(acceleration, 0.0f, 200.0f);
    }
    return acceleration;
}

float PlayerVehicleController::AccelerationSimulation(float realDt, float steer, float friction, float mass,
                                                      bool simulateOnly) {
    const float speed = mCurrentSpeedMs;
    const PlayerVehicleSetup& setup = *mSetup;
    EngineSimulator& engine = *mEngine;
    // The wheels go first, because the engine needs their new RPM.
    mWheels->Simulate(realDt, speed, steer * WheelLockDegrees, simulateOnly);
    // Repeated at each step because AutomaticTransmission can also be set directly, as
    // SettleAtFloor does.
    engine.SetAutomaticTransmission(AutomaticTransmission);
    const float torque = engine.Simulate(realDt, mWheels->GetWheelRPM(), simulateOnly);

    float acceleration = 0;
    // The brakes rest in a band around the lowest speed, so they cannot push the car back and
    // forth across it. Elsewhere half a pedal with Brake() at 100 gives 5 against the motion,
    // before time scaling.
    if (speed > MinSpeedMs + 0.2f || speed < -0.5f) {
        acceleration = -Math::Sign(speed) * mInputBrake * setup.Brake() / 10;
    }
    // Past half brake, or while the clutch acts, torque and both drags are left out together.
    // Otherwise the pushed cars add to the mass as well as the friction.
    if (!engine.ClutchEffect() && mInputBrake <= PedalPressed) {
        const float drag = setup.FrictionDampingCoefficient() * speed * (speed + 18);
        const float chainDrag = friction * (600 + speed * speed);
        acceleration += (torque / setup.WheelRadius - drag - chainDrag) / (setup.Mass + mass);
    }
    acceleration /= Config::Game::TimeScale;

    // A frame of zero length would divide by zero, so the last lateral acceleration is kept.
    if (realDt > 0) {
        mCurrentLateralAcceleration = (mCurrentLateralSpeed - mOldLateralSpeed) / realDt / Config::Game::TimeScale;
    }
    mOldLateralSpeed = mCurrentLateralSpeed;
    // At the floor no slowing is reported, so camera and lean do not react to brakes that change
    // nothing.
    return acceleration < 0 && speed <= FloorSpeedMs() ? 0 : acceleration;
}

void PlayerVehicleController::MovementSimulation(float dt, float acceleration, bool simulateOnly) {
    mCurrentAcc = acceleration;
    mCurrentSpeedMs = Math::Clamp(mCurrentSpeedMs + dt * acceleration, FloorSpeedMs(), HighestSpeedMs);
    const float kmh = mCurrentSpeedMs * KmhPerMs;
    CountHighSpeed(dt, kmh);
    mCurrentSpeed = kmh;
    mCounters.TopSpeed = std::max(mCounters.TopSpeed, kmh);
    if (!simulateOnly) {
        const float advance = mCurrentSpeedMs * dt + 0.5f * acceleration * dt * dt;
        // A long frame cannot throw the car far: 2 s at 60 m/s would be 120 m and is cut to 100.
        mDirtyPosition = Owner().Position() + Axis::Forward * Math::Clamp(advance, -LongestMove, LongestMove);
        Owner().SetPosition(mDirtyPosition);
    }
}

void PlayerVehicleController::CountHighSpeed(float dt, float kmh) {
    if (GameScenario::Instance().ModeType() == GameScenario::EModeType::eFREE) {
        return;
    }
    const bool isFast = kmh >= Config::Game::HighSpeedThrehsold;
    // Against what was last reported, so that a race resumed at speed reports it again after the start's "not fast".
    if (isFast != mIsReportedFast) {
        mIsReportedFast = isFast;
        OnHighSpeedEvent.Fire(isFast);
    }
    if (isFast) {
        mCounters.HighSpeed.Add(dt);
    } else {
        // Only the current stretch restarts when the speed drops below the threshold.
        mCounters.HighSpeed.Instant = 0;
    }
}

} // namespace vx
