/*
 * Turns throttle, clutch and wheel speed into wheel torque, one step at a time. Simulate first
 * finds the revs, from the last step's torque when the engine runs free or through the gearbox
 * when it is coupled, and then works out the new torque from them. The gearbox steps after that,
 * so a gear it picks counts from the next step. The physics uses mCurrentEngineRPM; RPM() gives
 * mCurrentEngineRPMOutside, which differs only while the limiter bounces.
 */
#include "vehicle/showcase/EngineSimulator.h"

#include "vehicle/Units.h"
#include "vehicle/showcase/ChassisInterfaces.h"
#include "vehicle/showcase/Gearbox.h"

namespace vx::QIVVehicleController {

namespace {

constexpr float CurveStepRpm = 1000;
constexpr float HighestRpm = 20000;
constexpr float MostRpmPerSecond = 10000;
constexpr float BounceRpm = 2 * EngineSimulator::RevLimitterRange;
constexpr float BounceStrokeSeconds = BounceRpm / 5000;

} // namespace

void EngineSimulator::OnCreate() {
    mGearbox = Owner().Get<Gearbox>();
    mVehicleSetup = Owner().Get<IVehicleSetupInterface>();
    // The rpm limits and the curve are read once for the turbo and the peaks, so they must be set
    // before this runs.
    mTurbo = {MinEngineRPM, MaxEngineRPM};
    mPeaks = Powertrain::CalculateMaxPowerTorque(EngineTorqueCurve, CurveStepRpm);
    mNitro.OnNitroAvailableEvent.Subscribe(this, [this](bool has) { OnNitroAvailableEvent.Fire(has); });
    mNitro.OnNitroEvent.Subscribe(this, [this](bool on) { OnNitroEvent.Fire(on); });
    mGearbox->OnShiftGearEvent.Subscribe(this, [this](int gear) { OnShiftGearEvent.Fire(gear); });
}

float EngineSimulator::Simulate(float dt, float gearboxRpm, bool simulateOnly) {
    if (simulateOnly) {
        mGearbox->GearChangeTime = 0.03f;
    }
    mCurrentEngineRPM = std::max(GetEngineRPM(dt), MinEngineRPM);
    mTurbo.Simulate(mCurrentEngineRPM, mInputThrottle, mMotorInputOutside, dt);
    mEngineProducedTorque = CalculateEngineTorque(dt);
    // A clutch that is half pressed still passes nearly everything.
    const float grip = mGearChangeSmoothing && InertialTorqueEnabled ? 0 : 1 - std::pow(Clutch(), 8.0f);
    // With inertia on, no torque passes while the revs still blend after a shift. Otherwise the
    // eighth power leaves most of the loss to the end of the clutch's travel: 0.5 costs about 0.4%
    // of the torque, 0.9 about 43%.
    const float wheelTorque = grip * mEngineProducedTorque * GetCurrentGearRatio() * EngineToWheelTorqueLoseRatio;
    mPreviousEngineRPM = mCurrentEngineRPM;

    HandleOutsideRPMandInput();
    const float motorInput = mGearbox->Simulate(dt, mInputThrottle, mCurrentEngineRPM, gearboxRpm);
    // In the limiter's band the gearbox's answer is dropped, as it would overwrite the on and off
    // throttle of the bounce.
    if (!IsInRevLimit()) {
        mMotorInputOutside = motorInput;
    }
    mNitro.Simulate(dt);
    mGearboxRPM = gearboxRpm;
    return wheelTorque;
}

float EngineSimulator::GetEngineRPM(float dt) {
    const bool runsFree = Gear() == Gears::Neutral || Clutch() > 0.98f;
    const bool blends = !runsFree && (mGearChangeSmoothing || mGearbox->GearChanged);
    const float rpm = runsFree ? mPreviousEngineRPM + mEngineProducedTorque / EngineInertia * dt * RadiansPerSecondToRpm
                               : CoupledRPM(dt);
    // Outside a blend the starting point follows the revs, so that the next shift blends from
    // where they are now.
    if (!blends) {
        mGearChangeLerp.Reset();
        mGearChangeLerp.From = rpm;
    }
    return mRpmForInternalUsage = Math::Clamp(rpm, 0.0f, HighestRpm);
}

float EngineSimulator::CoupledRPM(float dt) {
    const float target = Math::MoveTowards(mRpmForInternalUsage, mGearbox->EngineSideRPM(), MostRpmPerSecond * dt);
    if (!mGearChangeSmoothing && !mGearbox->GearChanged) {
        return target;
    }
    const float highGearSeconds = target > mRpmForInternalUsage ? 0.2f : mGearbox->GearChangeTime;
    mGearChangeLerp.To = target;
    const float rpm = mGearChangeLerp.Lerp(dt, Gear() <= Gears::First ? 0.4f : highGearSeconds);
    // The blend ends within 20 rpm of the target, and GearChanged is cleared with it.
    mGearChangeSmoothing = std::abs(target - rpm) >= 20;
    mGearbox->GearChanged = mGearbox->GearChanged && mGearChangeSmoothing;
    return rpm;
}

float EngineSimulator::CalculateEngineTorque(float dt) {
    const float rpm = mCurrentEngineRPM;
    float inertial = 0;
    float throttle = mInputThrottle;
    if (InertialTorqueEnabled && dt > 0) {
        // Near the limit the inertial torque changes more slowly: at the full rate from 400 rpm
        // away, at a fifth of it at MaxEngineRPM.
        const float mostChange = RadDiff * std::min(1.0f, (std::abs(MaxEngineRPM - rpm) + 100) / 500) * dt;
        mEngineRadPerSecDiffSmoothed = Math::MoveTowards(
            mEngineRadPerSecDiffSmoothed, (rpm - mPreviousEngineRPM) * RpmToRadiansPerSecond, mostChange);
        inertial = EngineInertia * mEngineRadPerSecDiffSmoothed / dt;
        // Outside the band, mMotorInputOutside still holds the gearbox's answer from the last
        // step, with the lift or blip of a shift. Inside, it may hold the bounce, so the driver's
        // throttle is used.
        throttle = IsInRevLimit() ? mInputThrottle : mMotorInputOutside;
    }
    throttle *= mNitro.UsingNitro() ? NitroConstant : 1;
    const float friction = rpm < MinEngineRPM + 20 ? 0 : EngineFriction * (15 + rpm * RpmToRadiansPerSecond * 0.15f);
    mMotorInputOutside = Math::Clamp01(std::min(throttle, MaxRPMControl(dt)));
    const float torque = Math::Clamp(GetEngineTorqeAtRMP(rpm), 0.0f, 3000.0f);
    // Full throttle cancels friction and leaves the curve's torque; a closed one leaves friction
    // alone, as engine braking. The inertial part comes off both.
    return mMotorInputOutside * (friction + torque) - friction - inertial;
}

// A proportional-derivative controller that gives the most throttle allowed.
float EngineSimulator::MaxRPMControl(float dt) {
    const float error = MaxEngineRPM - mCurrentEngineRPM;
    const float change = error - std::exchange(mOldMaxRPMError, error);
    // Leaving out the small change term, the cap is 0.95 at 100 rpm below the limit and 0.5 at 50
    // below. Above the limit 0.05 remains, until more than 300 rpm over, where -0.2 lets the
    // caller's clamp close the throttle fully.
    const float least = error < -300 ? -0.2f : 0.05f;
    return Math::Clamp(0.009f * error + least + (dt > 0 ? 0.000002f * change / dt : 0), least, 1.0f);
}

// The simulated revs stand still at the limit; those that are shown and heard bounce.
void EngineSimulator::HandleOutsideRPMandInput() {
    if (!IsInRevLimit() || mInputThrottle <= 0.5f) {
        mCurrentEngineRPMOutside = mCurrentEngineRPM;
        // Keeps the bounce ready to begin: at the bottom when the revs come from below, or a
        // stroke apart, at the top, when they are already at MaxEngineRPM or over.
        mPingPingTimeOffset = Time::Now() + (mCurrentEngineRPM < MaxEngineRPM ? 0 : BounceStrokeSeconds);
        return;
    }
    // Runs from 1 to -1 over two strokes. The shown revs climb from 283.5 below MaxEngineRPM to
    // 94.5 above it at full throttle, then fall back with the throttle shut.
    const float toTop = 1 - Math::Wrap(float(Time::Now() - mPingPingTimeOffset) / BounceStrokeSeconds, 2);
    mCurrentEngineRPMOutside = MaxEngineRPM + BounceRpm * (0.25f - std::abs(toTop));
    mMotorInputOutside = toTop > 0 ? 1 : 0;
}

void EngineSimulator::SetAutomaticTransmission(bool automatic) { mGearbox->AutomaticTransmission = automatic; }

void EngineSimulator::SetGear(int gear, bool silent, bool fromAuto) {
    const int current = Gear();
    if (!IsAutomaticTransmission()) {
        mGearbox->SetGear(gear, silent, fromAuto);
    } else if (gear < current) {
        mGearbox->SetGear(current == Gears::Neutral ? Gears::Reverse : Gears::Neutral, silent);
    } else if (gear > current && current == Gears::Reverse) {
        mGearbox->SetGear(Gears::Neutral, silent);
    } else if (gear > current) {
        // Does nothing from a forward gear, because SetAutoGearFromN acts only in neutral.
        SetAutoGearFromN();
    }
}

void EngineSimulator::SetAutoGearFromN() { mGearbox->SetAutoGearFromN(); }

int EngineSimulator::Gear() const { return mGearbox->CurrentGear(); }

// Either clutch can open the drive alone, and two half pressed make 0.75.
float EngineSimulator::Clutch() const { return 1 - (1 - mClutch) * (1 - mGearbox->AutoClutch); }

bool EngineSimulator::IsAutomaticTransmission() const { return mGearbox->AutomaticTransmission; }

std::string EngineSimulator::GearStr() const { return mGearbox->CurrentGearStr(); }

float EngineSimulator::GetCurrentGearRatio() const { return mGearbox->GetCurrentGearRatio(); }

float EngineSimulator::GetMaxWheelTorqueCanBe() const {
    return GetEngineTorqeAtRMP(mCurrentEngineRPM) * GetCurrentGearRatio() * EngineToWheelTorqueLoseRatio;
}

float EngineSimulator::GetEngineTorqeAtRMP(float rpm) const {
    return Powertrain::TorqueAt(EngineTorqueCurve, CurveStepRpm, rpm) * TorqueCoefficient *
           (mVehicleSetup ? mVehicleSetup->EngineTorqueCoeff() : 1);
}

} // namespace vx::QIVVehicleController
