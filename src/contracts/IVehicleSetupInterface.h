// A car's figures, upgrades, tuning and looks, as the garage and the race manager see them.
#pragma once

#include "engine/core/Color.h"

#include <string>

namespace vx {

class VehicleInfo;

class IVehicleSetupInterface {
public:
    virtual ~IVehicleSetupInterface() = default;

    /// Takes over a saved car. The colours come only when asked for.
    virtual void Load(VehicleInfo& record, bool withColor = false) = 0;
    /// Does nothing: the garage saves each value as it changes it.
    virtual void Save(VehicleInfo& record) = 0;

    // What the garage sells: how many steps, what each adds, and what it costs.
    virtual int EngineUpgradeCount_() const = 0;
    virtual int EngineUpgradeGain_() const = 0;
    virtual int EngineUpgradeCost_() const = 0;
    virtual int BrakeUpgradeCount_() const = 0;
    virtual int BrakeUpgradeGain_() const = 0;
    virtual int BrakeUpgradeCost_() const = 0;
    virtual int HandlingUpgradeCount_() const = 0;
    virtual float HandlingUpgradeGain_() const = 0;
    virtual int HandlingUpgradeCost_() const = 0;
    virtual int PaintUpgradeCost_() const = 0;

    // Figures, in kg, N·m and hp. "Standart" is the car as sold; the plain name includes upgrades and tuning.
    virtual float VehicleMass() const = 0;
    virtual float StandartTorque() const = 0;
    virtual float Torque() const = 0;
    virtual float StandartPower() const = 0;
    virtual float Power() const = 0;
    virtual float StandartBrake() const = 0;
    virtual float BrakeWithUpgrade() const = 0;
    virtual float Brake() const = 0;
    virtual float StandartHandling() const = 0;
    virtual float HandlingWithUpgrade() const = 0;
    virtual float Handling() const = 0;

    // The data sheet.
    virtual int TransmissionSpeedCount() const = 0;
    /// "FWD", "RWD" or "4WD".
    virtual std::string DriveTerrain() const = 0;
    virtual std::string PowerRPM() const = 0;
    virtual std::string TorqueRPM() const = 0;
    virtual std::string EngineType() const = 0;
    virtual std::string EngineCylinder() const = 0;
    virtual std::string EngineSize() const = 0;
    /// 0 inline, 1 V, 2 boxer.
    virtual int EngineCylinderType() const = 0;
    virtual int EngineCylinderCount() const = 0;
    virtual bool IsTurbo() const = 0;

    // Upgrades: what has been added to the standard power, brake and handling.
    virtual int EngineUpgrade() const = 0;
    virtual void SetEngineUpgrade(int horsepower) = 0;
    virtual int BrakeUpgrade() const = 0;
    virtual void SetBrakeUpgrade(int brake) = 0;
    virtual float HandlingUpgrade() const = 0;
    virtual void SetHandlingUpgrade(float handling) = 0;

    // Tuning.
    /// From 0 (short gears) to 10 (long).
    virtual int FinalDriveAdjustment() const = 0;
    virtual void SetFinalDriveAdjustment(int step) = 0;
    virtual int RideHeightAdjusment() const = 0;
    virtual void SetRideHeightAdjusment(int millimetres) = 0;
    virtual float FrontCamberAdjustment() const = 0;
    virtual void SetFrontCamberAdjustment(float degrees) = 0;
    virtual float RearCamberAdjustment() const = 0;
    virtual void SetRearCamberAdjustment(float degrees) = 0;

    // Looks.
    virtual void SetBodyColor(Color color) = 0;
    virtual void SetRimColor(Color color) = 0;
    /// Where the colour pickers' thumbs stand. The setters also save it.
    virtual Vec2 BodyColorThumbPosition_() const = 0;
    virtual void SetBodyColorThumbPosition_(Vec2 position) = 0;
    virtual Vec2 RimColorThumbPosition_() const = 0;
    virtual void SetRimColorThumbPosition_(Vec2 position) = 0;
    virtual std::string Plate() const = 0;
    virtual void SetPlate(const std::string& text) = 0;
};

} // namespace vx
