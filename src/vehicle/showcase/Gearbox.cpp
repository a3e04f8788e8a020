/*
 * Holds the gear and changes it, by request or by its own choice when automatic. Requests pass
 * through SetGear, which filters them, and Engage, which makes the change, at once or when the
 * driver's hand gets there. A shift also overrides the throttle for a moment, and sets GearChanged
 * so that EngineSimulator blends the revs. The automatic choice compares the engine's power at the
 * revs each gear would give.
 */
#include "vehicle/showcase/Gearbox.h"

#include "vehicle/cockpit/HandsAnimator.h"
#include "vehicle/showcase/ChassisInterfaces.h"
#include "vehicle/showcase/EngineSimulator.h"

namespace vx::QIVVehicleController {

namespace {

constexpr float AutomaticGuardSeconds = 0.6f;
constexpr float DownshiftRoomRpm = 1200;

} // namespace

void Gearbox::OnCreate() {
    mEngine = Owner().Get<EngineSimulator>();
    mVehicleSetup = Owner().Get<IVehicleSetupInterface>();
    mVehicleStates = Owner().Get<IVehicleStates>();
    mHands = Owner().GetInChildren<HandsAnimator>();
}

float Gearbox::FinalRatio() const {
    return FinalGearRatio * (mVehicleSetup ? mVehicleSetup->FinalGearRatioCoeff() : 1);
}

float Gearbox::PowerAt(float rpm) const { return Powertrain::Horsepower(mEngine->GetEngineTorqeAtRMP(rpm), rpm); }

void Gearbox::SetGear(int gear, bool silent, bool fromAuto) {
    // Times are sums of dt, not clock time, and shifts by hand count too. After a shift at 10 s,
    // an automatic change at 10.5 s is dropped and one at 10.7 s goes through.
    const bool isHasty = fromAuto && AutomaticTransmission && mAutoGearChangeTime > 0 &&
                         mSimulationTime - mAutoGearChangeTime <= AutomaticGuardSeconds;
    if (gear == mCurrentGear || isHasty || gear < Gears::Reverse || gear > TopGear()) {
        return;
    }
    if (mHands && mHands->IsRunning()) {
        mHands->ShiftGear([gearbox = Ref(*this), gear, silent] { gearbox->Engage(gear, silent); });
    } else {
        Engage(gear, silent);
    }
}

void Gearbox::Engage(int gear, bool silent) {
    // Has to run before the new gear is stored, since it compares the two. Out of neutral there is
    // no lift or blip.
    if (gear >= Gears::First && mCurrentGear != Gears::Neutral) {
        HeelAndToe(gear < mCurrentGear);
    }
    mCurrentGear = gear;
    mCurrentGearStr = Powertrain::GearLabel(gear, AutomaticTransmission);
    GearChanged = true;
    mAutoGearChangeTime = mSimulationTime;
    if (!silent) {
        OnShiftGearEvent.Fire(gear);
    }
}

void Gearbox::HeelAndToe(bool shiftDown) {
    const float lift = QuickShifter ? 0.002f : std::max(GearChangeTime, 0.1f);
    // Both flags are set on each shift, so a downshift straight after an upshift ends the lift and
    // starts the blip.
    mForceMotorInputToOne = shiftDown;
    mForceMotorInputToZero = !shiftDown;
    DelayedInvoke(this, shiftDown ? 0.25f : lift,
                  [this, shiftDown] { (shiftDown ? mForceMotorInputToOne : mForceMotorInputToZero) = false; });
}

void Gearbox::SetAutoGearFromN() {
    if (!AutomaticTransmission || mCurrentGear != Gears::Neutral) {
        return;
    }
    int choice = Gears::First;
    float mostPower = 0;
    for (int gear = TopGear(); gear >= Gears::First; --gear) {
        const float rpm = RpmInGear(gear);
        const bool isUsable = rpm > mEngine->MinEngineRPM && rpm < mEngine->MaxEngineRPM - mEngine->RevLimitterRange;
        // The search runs from the top gear down and needs strictly more power, so a tie keeps the
        // higher gear. At a standstill no gear turns above MinEngineRPM, and first is taken.
        if (isUsable && PowerAt(rpm) > mostPower) {
            mostPower = PowerAt(rpm);
            choice = gear;
        }
    }
    SetGear(choice);
}

float Gearbox::Simulate(float dt, float throttle, float engineRpm, float gearboxRpm) {
    mSimulationTime += dt;
    const float motorInput = mForceMotorInputToZero ? 0 : (mForceMotorInputToOne ? 1 : throttle);
    // Stored before the choice below, which works out each gear's revs from it.
    mWheelSideRPM = gearboxRpm;
    if (AutomaticTransmission && mCurrentGear >= Gears::First) {
        SetGear(ChooseGear(engineRpm), false, true);
    }
    return motorInput;
}

int Gearbox::ChooseGear(float engineRpm) {
    // A pressed clutch parts the revs from the wheels, so the gear is held until the timer,
    // started again on each such step, has run out.
    if (mEngine->Clutch() > 0.1f) {
        mClutchTimer.Reset();
        mClutchTimer.Start(this);
    }
    if (mClutchTimer.IsRunning()) {
        return mCurrentGear;
    }
    const IWheelControllerStates* wheels = mVehicleStates ? mVehicleStates->WheelControllerState() : nullptr;
    const float spin = wheels ? wheels->AverageSpinRatioAbs() : 0;
    const bool hasHigher = mCurrentGear < TopGear();
    if (engineRpm > mEngine->MaxEngineRPM - mEngine->RevLimitterRange) {
        return mCurrentGear + int(hasHigher && spin < 0.5f);
    }
    float mostPower = PowerAt(engineRpm);
    // Equal power is enough to shift up, which keeps the revs lower.
    if (hasHigher && spin < 0.3f && PowerAt(RpmInGear(mCurrentGear + 1)) >= mostPower) {
        return mCurrentGear + 1;
    }
    int choice = mCurrentGear;
    for (int gear = mCurrentGear - 1; gear >= Gears::First; --gear) {
        const float power = PowerAt(RpmInGear(gear));
        // A lower gear needs over 0.2 more power than the best so far, which stops the box from
        // swapping between near equals. It must also leave room: with a MaxEngineRPM of 8000, it
        // has to turn below 6800. Several gears may be skipped at once.
        if (RpmInGear(gear) < mEngine->MaxEngineRPM - DownshiftRoomRpm && power > mostPower + 0.2f) {
            mostPower = power;
            choice = gear;
        }
    }
    return choice;
}

} // namespace vx::QIVVehicleController
