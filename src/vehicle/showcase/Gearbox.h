// The showcase engine's gearbox, manual or automatic.
#pragma once

#include "contracts/IVehicleControlInterface.h"
#include "foundation/timers/QIVTimer.h"

#include <optional>
#include <vector>

namespace vx {

class HandsAnimator;

namespace QIVVehicleController {

class EngineSimulator;
class IVehicleSetupInterface;
class IVehicleStates;

class Gearbox final : public Component {
public:
    Event<int> OnShiftGearEvent;

    /// By gear index: reverse, neutral, then the forward gears.
    std::vector<float> GearRatio;
    float FinalGearRatio = 0;
    float GearChangeTime = 0.2f;
    /// Makes the lift on an upshift too short to hear.
    bool QuickShifter = true;
    /// From a shift until the revs have caught up with it.
    bool GearChanged = false;
    bool AutomaticTransmission = false;
    float AutoClutch = 0;

    /// Waits for the driver's hand, if there is one. An automatic change that comes too soon is dropped.
    void SetGear(int gear, bool silent = false, bool fromAuto = false);
    /// From neutral, takes the forward gear that gives the most power.
    void SetAutoGearFromN();
    /// One step, with the automatic choice. Returns the throttle, unless a shift is lifting or blipping it.
    float Simulate(float dt, float throttle, float engineRpm, float gearboxRpm);

    int CurrentGear() const { return mCurrentGear; }
    const std::string& CurrentGearStr() const { return mCurrentGearStr; }
    /// With the set-up's coefficient.
    float FinalRatio() const;
    float GetCurrentGearRatio() const { return GearRatio[size_t(mCurrentGear)] * FinalRatio(); }
    float EngineSideRPM() const { return RpmInGear(mCurrentGear); }

    void OnCreate() override;

private:
    int TopGear() const { return int(GearRatio.size()) - 1; }
    float RpmInGear(int gear) const { return mWheelSideRPM * GearRatio[size_t(gear)] * FinalRatio(); }
    float PowerAt(float rpm) const;
    void Engage(int gear, bool silent);
    void HeelAndToe(bool shiftDown);
    int ChooseGear(float engineRpm);

    Ref<EngineSimulator> mEngine;
    Ref<IVehicleSetupInterface> mVehicleSetup;
    Ref<IVehicleStates> mVehicleStates;
    Ref<HandsAnimator> mHands;
    int mCurrentGear = Gears::Neutral;
    std::string mCurrentGearStr = "N";
    float mSimulationTime = 0;
    float mAutoGearChangeTime = 0;
    float mWheelSideRPM = 0;
    bool mForceMotorInputToZero = false;
    bool mForceMotorInputToOne = false;
    QIVTimer mClutchTimer{0.5f, "ClutchTimer", true};
};

} // namespace QIVVehicleController
} // namespace vx
