/*
 * Applies a saved record to a car, and reworks the tuning figures whenever the ride height or a
 * camber changes. Load keeps a pointer to the record, so that a thumb position set later is
 * written back to it. Init has to come first, because Load and DriveTerrain work through the
 * engine and the wheels that it stores.
 */
#include "vehicle/setup/PlayerVehicleSetup.h"

#include "foundation/config/GameUtils.h"
#include "player/VehicleInfo.h"
#include "vehicle/parts/WheelController.h"
#include "vehicle/setup/VehicleSetupSafe.h"

namespace vx {

namespace {

/// Grows from nothing at the standard angle up to the best one, and falls as fast beyond it.
float CamberGrip(float degrees, float standard, float best) {
    // The factor 2 first cancels the rise and then takes as much again. With 0.5 and 4, an angle
    // of 4 gives 3.5 * 0.02 = 0.07, 5 gives (4.5 - 2) * 0.02 = 0.05, and 0 gives -0.01.
    return (degrees - standard - 2 * std::max(degrees - best, 0.0f)) * 0.02f;
}

} // namespace

void PlayerVehicleSetup::Init(EngineSimulator& engine, WheelController& wheels) {
    mEngine = engine;
    mWheels = wheels;
}

void PlayerVehicleSetup::Load(VehicleInfo& record, bool withColor) {
    mVehicleInfo = &record;
    // A damaged save must not give a car that the garage could not have built.
    SetEngineUpgrade(std::clamp(record.EngineUpgrade.Get(), 0, EngineUpgradeCount * EngineUpgradeGain));
    // With 6 steps of 5 the limit is 30: a saved 45 becomes 30, and a saved -5 becomes 0.
    SetBrakeUpgrade(std::clamp(record.BrakeUpgrade.Get(), 0, BrakeUpgradeCount * BrakeUpgradeGain));
    SetHandlingUpgrade(
        std::clamp(record.HandlingUpgrade.Get(), 0.0f, float(HandlingUpgradeCount) * HandlingUpgradeGain));
    SetFinalDriveAdjustment(record.GearRatios.Get());
    SetRideHeightAdjusment(record.RideHeight.Get());
    SetFrontCamberAdjustment(record.FrontCamber.Get());
    SetRearCamberAdjustment(record.RearCamber.Get());
    SetPlate(record.Plate.Get());
    if (withColor) {
        SetBodyColor(record.BodyColor);
        SetRimColor(record.RimColor);
    }
    // Set directly, since the thumb setters would write the positions back into the record.
    BodyColorThumbPosition = record.GetEffectiveBodyColorThumbPos();
    RimColorThumbPosition = record.GetEffectiveRimColorThumbPos();
}

std::string PlayerVehicleSetup::DriveTerrain() const {
    if (!mWheels->rwd) {
        return "FWD";
    }
    return mWheels->fwd ? "4WD" : "RWD";
}

void PlayerVehicleSetup::SetRideHeightAdjusment(int millimetres) {
    // A car without this part keeps its old height in the field, and so gets no tuning for a body
    // that did not move.
    if (RideHeightAdjustPosition) {
        mRideHeightAdjusment = millimetres;
        Lift(millimetres);
        SetupTunings();
    }
}

void PlayerVehicleSetup::SetFrontCamberAdjustment(float degrees) {
    if (FLCamberTransform && FRCamberTransform) {
        Camber(FLCamberTransform, FRCamberTransform, degrees, mFrontCamberAdjustment);
        // Has to follow Camber, as it reads the field that was handed over there.
        SetupTunings();
    }
}

void PlayerVehicleSetup::SetRearCamberAdjustment(float degrees) {
    if (RLCamberTransform && RRCamberTransform) {
        Camber(RLCamberTransform, RRCamberTransform, degrees, mRearCamberAdjustment);
        SetupTunings();
    }
}

void PlayerVehicleSetup::SetupTunings() {
    // Each figure is worked out from the current settings and not added to its last value, so
    // repeated calls do not pile up. At -50 mm, front camber 4 and rear camber 6, friction gets
    // -0.016, handling 0.1 + 0.07 + 0.07 = 0.24, and braking -6 - 0.21 = -6.21.
    const auto height = float(mRideHeightAdjusment);
    TuningFrictionCoefficient = height * 0.00032f;
    TuningHandlingAcc =
        -height * 0.002f + CamberGrip(mFrontCamberAdjustment, 0.5f, 4) + CamberGrip(mRearCamberAdjustment, 2.5f, 6);
    TuningBrakeForce = mFrontCamberAdjustment * -1.5f + mRearCamberAdjustment * -0.035f;
}

void PlayerVehicleSetup::Paint(const std::vector<Ref<MeshRenderer>>& renderers, Material* fallback, Color color) const {
    // In the garage the reflection twin shares the materials, and so takes the colour too.
    VehicleSetupSafe::SetColorSafe(*this, renderers, fallback, color, Config::GameUtils::IsGarageScene());
}

void PlayerVehicleSetup::SetBodyColorThumbPosition_(Vec2 position) {
    BodyColorThumbPosition = position;
    // Until Load has run there is no record, and the position stays in the field alone.
    if (mVehicleInfo) {
        VehicleSetupSafe::SetVehicleInfoFieldSafe<Vec2>(
            *this, position, [this](Vec2 value) { mVehicleInfo->BodyColorThumbPos.Set(value); });
    }
}

void PlayerVehicleSetup::SetRimColorThumbPosition_(Vec2 position) {
    RimColorThumbPosition = position;
    if (mVehicleInfo) {
        VehicleSetupSafe::SetVehicleInfoFieldSafe<Vec2>(
            *this, position, [this](Vec2 value) { mVehicleInfo->RimColorThumbPos.Set(value); });
    }
}

void PlayerVehicleSetup::SetPlate(const std::string& text) { WritePlates(text); }

} // namespace vx
