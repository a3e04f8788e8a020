// The cockpit's moving parts and its display. It is enabled only while the driver's view is in use.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vx {

class IVehicleControlInterface;
class WorldLabel;

/// Every part may be missing.
class CarInteriorController final : public Component {
public:
    Ref<IVehicleControlInterface> CarControl;
    Ref<Object> SteeringWheel, GearLever, HandBrakeLever;
    // Degrees at the end of their travel.
    float GearMoveAngle = 8;
    float SteeringWheelAngle = 47;
    float HandBrakeAngle = 10;

    bool DashboardEnabled = false;
    Ref<WorldLabel> SpeedLabel, GearLabel;
    /// The rev bar, whose x scale is its fill: a line through three points of rpm and fill.
    Ref<Object> RpmSprite;
    float MinRpmValue = 100, MidRpmValue = 5500, MaxRpmValue = 8000;
    float MinRpmFillValue = 0.01f, MidRpmFillValue = 0.41f, MaxRpmFillValue = 0.75f;
    /// The shift lamps, and the revs above which each is lit. They need the rev bar.
    Ref<Object> LowRPMOn, MidRPMOn, HighRPMOn;
    float LowRPM = 4500, MidRPM = 5750, HighRPM = 6750;

    // These do nothing while it is disabled.
    void SetSteer(float steer);
    void SetHandbrake(float handBrake);
    void ShiftGearUp() { MoveGearLever(-GearMoveAngle); }
    void ShiftGearDown() { MoveGearLever(GearMoveAngle); }

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void UpdateDashboard();
    void MoveGearLever(float degrees);
    Routine NudgeGearLever(float degrees);
    Routine TurnGearLever(Quat target);

    Quat mInitialGearLeverRotation = NoRotation;
    float mSteerDegrees = 0;
    float mHandbrakeValue = 0;
    float mRPM = 0;
};

} // namespace vx
