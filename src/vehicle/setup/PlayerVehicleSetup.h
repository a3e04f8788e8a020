// A car's chassis figures, upgrades, tuning and looks, loaded from its saved record.
#pragma once

#include "contracts/IVehicleSetupInterface.h"
#include "vehicle/engine/EngineSimulator.h"
#include "vehicle/setup/VehicleStance.h"

namespace vx {

class Material;
class MeshRenderer;
class WheelController;

// Brake and handling figures come in three layers: the Standart value, then the Additional one
// from the upgrades, then the Tuning one from ride height and camber. The WithUpgrade getters stop
// after the second layer. Engine figures are not copied here but read from the engine at each
// call, so those getters need Init to have run.
class PlayerVehicleSetup final : public VehicleStance, public IVehicleSetupInterface {
public:
    float Mass = 1250;
    float WheelRadius = 0.284f;
    // The base that Brake builds on. Upgrades and tuning are kept apart from it, so StandartBrake
    // still gives the unchanged figure.
    float StandartBrakeForce = 200;
    float StandartHandlingAcc = 0.8f;
    /// Rolling and air resistance together.
    float StandartFrictionCefficient = 0;
    /// With the older steering, a lowered car leans less.
    bool RideHeightEffectsSuspensionStiffness = false;
    // Loaded from the record: the upgrades, and where the garage's colour pickers show their thumbs.
    int AdditionalBrakeForce = 0;
    // After Load this lies between 0 and HandlingUpgradeCount * HandlingUpgradeGain.
    float AdditionalHandlingAcc = 0;
    // Load fills both positions from the record. Later changes should go through the setters,
    // which also update the record; writing to the field does not.
    Vec2 BodyColorThumbPosition{0};
    Vec2 RimColorThumbPosition{0};
    // What the ride height and the camber add, worked out by SetupTunings.
    float TuningFrictionCoefficient = 0;
    // Positive for a lowered car and negative for a raised one, before the camber's share is
    // added.
    float TuningHandlingAcc = 0;
    // Positive camber makes this negative, at the front far more than at the rear: one degree
    // costs 1.5 there and 0.035 here.
    float TuningBrakeForce = 0;

    // Count times gain is also the ceiling that Load puts on a saved upgrade, here 6 * 5 = 30, so
    // a change to either number changes which saved values are accepted.
    int EngineUpgradeCount = 6, EngineUpgradeGain = 5, EngineUpgradeCost = 500;
    int BrakeUpgradeCount = 6, BrakeUpgradeGain = 5, BrakeUpgradeCost = 500;
    int HandlingUpgradeCount = 6, HandlingUpgradeCost = 500;
    // Six steps of 0.05 add at most 0.3, which takes the standard 0.8 to 1.1 before tuning.
    float HandlingUpgradeGain = 0.05f;
    int PaintUpgradeCost = 500;

    std::vector<Ref<MeshRenderer>> BodyRenderers, RimRenderers;
    /// Painted in place of a list that is empty.
    std::shared_ptr<Material> BodyMaterial, RimMaterial;

    /// The car calls this when it is created, before any Load.
    void Init(EngineSimulator& engine, WheelController& wheels);
    // Lowering the car makes the tuning part negative, and so reduces the sum.
    float FrictionDampingCoefficient() const { return StandartFrictionCefficient + TuningFrictionCoefficient; }
    /// Works out anew what the ride height and camber add to the figures.
    void SetupTunings();
    /// Moves the body, and leaves the tuning as it is.
    void SetRideHeightVisualOnly(int millimetres) const { Lift(millimetres); }

    // Colours are applied only on request; everything else is applied at each call. The record has
    // to stay alive afterwards, because its address is kept.
    void Load(VehicleInfo& record, bool withColor = false) override;
    // Writes nothing. Of the setters here only the two for the thumb positions touch the record,
    // and they do so at once.
    void Save(VehicleInfo& /*record*/) override {}

    // The trailing underscore keeps the method apart from the field, as C++ does not let a data
    // member and a method of one class share a name.
    int EngineUpgradeCount_() const override { return EngineUpgradeCount; }
    int EngineUpgradeGain_() const override { return EngineUpgradeGain; }
    int EngineUpgradeCost_() const override { return EngineUpgradeCost; }
    int BrakeUpgradeCount_() const override { return BrakeUpgradeCount; }
    int BrakeUpgradeGain_() const override { return BrakeUpgradeGain; }
    int BrakeUpgradeCost_() const override { return BrakeUpgradeCost; }
    int HandlingUpgradeCount_() const override { return HandlingUpgradeCount; }
    float HandlingUpgradeGain_() const override { return HandlingUpgradeGain; }
    int HandlingUpgradeCost_() const override { return HandlingUpgradeCost; }
    int PaintUpgradeCost_() const override { return PaintUpgradeCost; }

    float VehicleMass() const override { return Mass; }
    float StandartTorque() const override { return mEngine->GetStandartTorque(); }
    float Torque() const override { return mEngine->GetTorque(); }
    float StandartPower() const override { return mEngine->GetStandartPower(); }
    float Power() const override { return mEngine->GetPower(); }
    float StandartBrake() const override { return StandartBrakeForce; }
    float BrakeWithUpgrade() const override { return StandartBrakeForce + float(AdditionalBrakeForce); }
    // Can be lower than BrakeWithUpgrade: 200 with an upgrade of 30 gives 230, and a tuning of -6
    // leaves 224.
    float Brake() const override { return BrakeWithUpgrade() + TuningBrakeForce; }
    float StandartHandling() const override { return StandartHandlingAcc; }
    float HandlingWithUpgrade() const override { return StandartHandlingAcc + AdditionalHandlingAcc; }
    float Handling() const override { return HandlingWithUpgrade() + TuningHandlingAcc; }

    // Entries before Gears::First are not counted, so a table of First + 5 entries gives 5 speeds.
    int TransmissionSpeedCount() const override { return int(mEngine->GearRatio.size()) - Gears::First; }
    std::string DriveTerrain() const override;
    std::string PowerRPM() const override { return mEngine->PowerRPM; }
    std::string TorqueRPM() const override { return mEngine->TorqueRPM; }
    std::string EngineType() const override { return mEngine->EngineType; }
    std::string EngineCylinder() const override { return mEngine->EngineCylinder; }
    std::string EngineSize() const override { return mEngine->EngineSize; }
    int EngineCylinderType() const override { return mEngine->EngineCylinderType; }
    int EngineCylinderCount() const override { return mEngine->EngineCylinderCount; }
    bool IsTurbo() const override { return mEngine->IsTurbo; }

    // The engine holds the added power, and it is set from a whole number. Rounding gives that
    // number back even if the stored value is slightly off, where cutting off the fraction would
    // turn 14.99 into 14.
    int EngineUpgrade() const override { return Math::RoundToInt(mEngine->AdditionalPower()); }
    void SetEngineUpgrade(int horsepower) override { mEngine->ApplyAdditionalPower(float(horsepower)); }
    int BrakeUpgrade() const override { return AdditionalBrakeForce; }
    void SetBrakeUpgrade(int brake) override { AdditionalBrakeForce = brake; }
    float HandlingUpgrade() const override { return AdditionalHandlingAcc; }
    void SetHandlingUpgrade(float handling) override { AdditionalHandlingAcc = handling; }

    // The step is kept in the engine alone, so there is no second copy here to hold in line with
    // it.
    int FinalDriveAdjustment() const override { return mEngine->FinalGearRatioShortness; }
    void SetFinalDriveAdjustment(int step) override { mEngine->FinalGearRatioShortness = step; }
    int RideHeightAdjusment() const override { return mRideHeightAdjusment; }
    // Stores the height, moves the body and reworks the tuning, unlike SetRideHeightVisualOnly,
    // which leaves the stored height alone.
    void SetRideHeightAdjusment(int millimetres) override;
    float FrontCamberAdjustment() const override { return mFrontCamberAdjustment; }
    void SetFrontCamberAdjustment(float degrees) override;
    float RearCamberAdjustment() const override { return mRearCamberAdjustment; }
    void SetRearCamberAdjustment(float degrees) override;

    // The colour is not stored in this class; it goes straight to the materials.
    void SetBodyColor(Color color) override { Paint(BodyRenderers, BodyMaterial.get(), color); }
    void SetRimColor(Color color) override { Paint(RimRenderers, RimMaterial.get(), color); }
    Vec2 BodyColorThumbPosition_() const override { return BodyColorThumbPosition; }
    void SetBodyColorThumbPosition_(Vec2 position) override;
    Vec2 RimColorThumbPosition_() const override { return RimColorThumbPosition; }
    void SetRimColorThumbPosition_(Vec2 position) override;
    std::string Plate() const override { return PlateText(); }
    void SetPlate(const std::string& text) override;

private:
    void Paint(const std::vector<Ref<MeshRenderer>>& renderers, Material* fallback, Color color) const;

    Ref<EngineSimulator> mEngine;
    Ref<WheelController> mWheels;
    VehicleInfo* mVehicleInfo = nullptr; ///< Records outlive every scene.
};

} // namespace vx
