/*
 * Setters store the driver's inputs, and OnUpdate turns them into the angles of the wheel and hand
 * brake and refreshes the display. A routine moves the gear lever apart from that, out and back.
 * Disabling stops the routine and clears the hand brake.
 */
#include "vehicle/cockpit/CarInteriorController.h"

#include "contracts/IVehicleControlInterface.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "vehicle/cockpit/AnalogGauge.h"
#include "vehicle/parts/WorldLabel.h"

namespace vx {

namespace {

constexpr float LeverStrokeSeconds = 0.1f;

void Turn(const Ref<Object>& part, Vec3 degrees) {
    if (part) {
        part->SetLocalEuler(degrees);
    }
}

} // namespace

void CarInteriorController::OnFirstFrame() {
    if (GearLever) {
        mInitialGearLeverRotation = GearLever->LocalRotation();
    }
}

void CarInteriorController::OnUpdate() {
    if (Config::Game::ExternalPause) {
        return;
    }
    Turn(SteeringWheel, Axis::Forward * mSteerDegrees);
    Turn(HandBrakeLever, Axis::Right * (-HandBrakeAngle * mHandbrakeValue));
    if (DashboardEnabled) {
        UpdateDashboard();
    }
}

void CarInteriorController::OnDisable() {
    StopAllRoutines();
    mHandbrakeValue = 0;
    Turn(HandBrakeLever, Vec3{0});
    Turn(GearLever, Vec3{0});
}

void CarInteriorController::UpdateDashboard() {
    // mRPM is read only here, so without the bar it stays 0 and lamps with positive thresholds
    // stay dark.
    if (RpmSprite) {
        mRPM = CarControl->GetRPM();
        // With the default scale, 2800 rpm lies halfway along the first segment and fills 0.21,
        // and 6750 rpm lies halfway along the second and fills 0.58.
        const Vec2 scale[] = {
            {MinRpmValue, MinRpmFillValue}, {MidRpmValue, MidRpmFillValue}, {MaxRpmValue, MaxRpmFillValue}};
        RpmSprite->SetLocalScale({Math::Clamp01(Gauge::OnScale(scale, mRPM)), 1, 1});
    }
    if (GearLabel) {
        GearLabel->SetText(CarControl->GetGearStr());
    }
    if (SpeedLabel) {
        SpeedLabel->SetText(std::to_string(Math::RoundToInt(CarControl->GetSpeed())));
    }
    for (const auto& [lamp, rpm] : {std::pair{LowRPMOn, LowRPM}, {MidRPMOn, MidRPM}, {HighRPMOn, HighRPM}}) {
        if (lamp) {
            lamp->SetActive(mRPM > rpm);
        }
    }
}

void CarInteriorController::SetSteer(float steer) {
    if (IsEnabled()) {
        mSteerDegrees = SteeringWheelAngle * steer;
    }
}

void CarInteriorController::SetHandbrake(float handBrake) {
    if (IsEnabled() && HandBrakeLever) {
        // At 60 frames a second each call covers a quarter of the gap: a full pull goes 0, 0.25,
        // 0.44.
        mHandbrakeValue = Math::Lerp(mHandbrakeValue, handBrake, Time::Delta() * 15);
    }
}

void CarInteriorController::MoveGearLever(float degrees) {
    if (IsEnabled() && GearLever) {
        // Two nudges at once would both write the lever's rotation. The new one starts wherever
        // the old one left it.
        StopAllRoutines();
        StartRoutine(NudgeGearLever(degrees));
    }
}

Routine CarInteriorController::NudgeGearLever(float degrees) {
    co_await TurnGearLever(Math::AroundAxis(degrees, Axis::Right));
    co_await TurnGearLever(mInitialGearLeverRotation);
    // The last step's t may pass 1, so the rest pose is set exactly.
    GearLever->SetLocalRotation(mInitialGearLeverRotation);
}

Routine CarInteriorController::TurnGearLever(Quat target) {
    const Quat start = GearLever->LocalRotation();
    for (float t = 0; t < 1;) {
        t += Time::Delta() / LeverStrokeSeconds;
        GearLever->SetLocalRotation(Math::Slerp(start, target, t));
        co_await NextFrame{};
    }
}

} // namespace vx
