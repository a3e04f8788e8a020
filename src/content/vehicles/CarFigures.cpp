/*
 * Reads a car's data file and adds the engine, setup and wheel components that hold its figures.
 * Each section first refuses keys it does not know, then reads its values within fixed ranges, so
 * a mistake shows up while the car is being built. The engine component is filled in two steps,
 * engine and then gearbox, and the chassis figures go to the setup.
 */
#include "content/vehicles/CarFigures.h"

#include "engine/scene/Object.h"
#include "engine/storage/DataFile.h"
#include "vehicle/parts/WheelController.h"
#include "vehicle/setup/PlayerVehicleSetup.h"

#include <algorithm>
#include <fmt/core.h>

namespace vx {

namespace {

/// The same for every car, so that a change to a model never changes how its car drives.
constexpr float WheelRadius = 0.32f;
constexpr float ReverseRatio = -3;
// Neighbouring entries of the torque list are this far apart.
constexpr float CurveStepRpm = 1000;
// What the rev counters can show.
constexpr float LeastTopRpm = 5000;
constexpr float MostTopRpm = 10000;

void ReadEngine(EngineSimulator& engine, const DataNode& data) {
    data.AllowOnly({"litres", "cylinders", "layout", "turbo", "limit", "red_line", "gauge_top", "torque"});
    // Read first, because it bounds the next two. With a limit of 7000, the red line must lie in
    // 5000 to 7000 and the top of the gauge in 7000 to 10000.
    engine.MaxEngineRPM = data["limit"].Float(LeastTopRpm, MostTopRpm);
    engine.RedLineRPM = data["red_line"].Float(LeastTopRpm, engine.MaxEngineRPM);
    engine.MaxGaugeRPM = data["gauge_top"].Float(engine.MaxEngineRPM, MostTopRpm);
    engine.EngineTorqueCurve = data["torque"].Floats();
    engine.TorqueCoefficient = 1;
    const Powertrain::Peaks peaks = Powertrain::CalculateMaxPowerTorque(engine.EngineTorqueCurve, CurveStepRpm);
    // A curve with no positive power has no peak to show, so it is refused.
    if (peaks.Power <= 0) {
        data["torque"].Fail("gives no power");
    }
    engine.PowerRPM = fmt::format("{} RPM", peaks.PowerRpm);
    engine.TorqueRPM = fmt::format("{} RPM", peaks.TorqueRpm);
    engine.EngineSize = fmt::format("{:.1f} L", data["litres"].Float(0.1f, 10));
    engine.EngineCylinderCount = data["cylinders"].Int(2, 16);
    engine.EngineCylinderType = data["layout"].Choice<int>({{"inline", 0}, {"v", 1}, {"boxer", 2}});
    // The layout's number picks the letter, so the choices above must keep the order of "IVB": "v"
    // with 8 cylinders gives "V8", "inline" with 4 gives "I4".
    engine.EngineCylinder = fmt::format("{}{}", "IVB"[engine.EngineCylinderType], engine.EngineCylinderCount);
    engine.IsTurbo = data["turbo"].Flag();
    engine.EngineType = engine.IsTurbo ? "TURBO" : "ATMOSPHERIC";
}

void ReadGearbox(EngineSimulator& engine, const DataNode& data) {
    data.AllowOnly({"ratios", "final_drive"});
    const std::vector<float> forward = data["ratios"].Floats();
    // The test for an empty list must come first, as back() needs an element. In a falling list
    // the last ratio is the smallest, so checking that one covers them all.
    if (forward.empty() || forward.back() <= 0 || !std::ranges::is_sorted(forward, std::greater{})) {
        data["ratios"].Fail("must be positive, and fall from gear to gear");
    }
    // Reverse is at index 0, neutral at 1 and first gear at 2: ratios of 3.5, 2.1 and 1.4 become
    // -3, 0, 3.5, 2.1, 1.4. Top gear stays last, where the cockpit's speed dial looks for it.
    engine.GearRatio = {ReverseRatio, 0};
    engine.GearRatio.insert(engine.GearRatio.end(), forward.begin(), forward.end());
    engine.FinalGearRatio = data["final_drive"].Float(1, 10);
    engine.FinalGearRatioShortness = 5; // As sold.
}

void ReadChassis(PlayerVehicleSetup& setup, const DataNode& data) {
    setup.Mass = data["mass"].Float(400, 4000);
    setup.StandartBrakeForce = data["brake"].Float(50, 250);
    setup.StandartHandlingAcc = data["handling"].Float(0.3f, 1.5f);
    setup.StandartFrictionCefficient = data["drag"].Float(0.1f, 2);
    setup.WheelRadius = WheelRadius;
    setup.RideHeightEffectsSuspensionStiffness = true;

    const DataNode upgrades = data["upgrades"];
    upgrades.AllowOnly({"cost", "horsepower"});
    setup.EngineUpgradeGain = upgrades["horsepower"].Int(1, 50);
    // One price from the file serves all four kinds of upgrade; it may be 0 but not negative.
    setup.EngineUpgradeCost = setup.BrakeUpgradeCost = setup.HandlingUpgradeCost = setup.PaintUpgradeCost =
        upgrades["cost"].Int(0);
}

} // namespace

void AddCarFigures(Object& car, const std::string& key) {
    // The key is the file's name without its ending.
    const DataNode data = DataFile::Load("cars/" + key + ".toml");
    data.AllowOnly({"mass", "drive", "brake", "handling", "drag", "engine", "gearbox", "upgrades"});
    auto& engine = car.Add<EngineSimulator>();
    ReadEngine(engine, data["engine"]);
    ReadGearbox(engine, data["gearbox"]);
    ReadChassis(car.Add<PlayerVehicleSetup>(), data);
    auto& wheels = car.Add<WheelController>();
    // One word sets both flags, front first: "rear" gives fwd = false and rwd = true.
    std::tie(wheels.fwd, wheels.rwd) = data["drive"].Choice<std::pair<bool, bool>>(
        {{"front", {true, false}}, {"rear", {false, true}}, {"all", {true, true}}});
}

} // namespace vx
