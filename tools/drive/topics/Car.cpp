// The keys of the player's car, the autopilot, and the test track on which a car drives without a race.
#include "content/scenes/RaceWorld.h"
#include "contracts/IVehicleSetupInterface.h"
#include "contracts/RaceClock.h"
#include "drive/Session.h"
#include "drive/autopilot/Autopilot.h"
#include "drive/scenes/TestTrack.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "player/GameScenario.h"
#include "player/VehicleInfo.h"
#include "vehicle/car/PlayerVehicleController.h"
#include "world/traffic/VehicleManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace vx::Drive {
namespace {

using Car = PlayerVehicleController;

// Gives scripts the player's car: keys that read it, commands that steer or refill it, a test
// track, and a table that compares the cars. RaceCar looks the car up anew at each use, so without
// one the keys answer "none" and the hash gets nothing from it, while car.fill fails through
// RequireCar. The track command stores its choices in GameScenario before it opens the scene, and
// BuildTrack reads them back from there.
constexpr const char* TrackScene = "TestTrack";

// Held in a singleton, so that the pilot and its subscription outlast the command that switched
// them on and a later command can end them.
struct Driver {
    Autopilot Pilot;
    Subscription Frames;
};

/// Null outside a race.
Car* RaceCar() { return dynamic_cast<Car*>(VehicleManager::PlayerVehicleInterface()); }

// Throws Failure, as the script is well formed and only the state of the game is wrong. A player's
// vehicle of another class counts as no car too, since the cast then gives null.
Car& RequireCar() {
    if (!RaceCar()) {
        throw Failure("no car is racing");
    }
    return *RaceCar();
}

// Turns a word into its place in the list, counted from one: "evening" in {"morning", "evening",
// "midnight"} gives 2. The enum's values must therefore start at 1 and follow the order of the
// words.
template <class Enum> Enum Choose(const std::string& word, std::initializer_list<std::string_view> fromOne) {
    const auto* found = std::ranges::find(fromOne, word);
    if (found == fromOne.end()) {
        throw ScriptError(fmt::format("\"{}\" is not a choice here", word));
    }
    return Enum(found - fromOne.begin() + 1);
}

void BuildTrack() {
    const GameScenario& scenario = GameScenario::Instance();
    // Only midnight has a scene of its own: City gives "CityNight" then, and "City" in the morning
    // and the evening alike.
    const bool isNight = scenario.TimeOfDayType() == GameScenario::ETimeOfDayType::eMIDNIGHT;
    const std::string scene = scenario.Level() + (isNight ? "Night" : "");
    BuildRaceWorld(scene).Add<TestTrack>(scene);
}

void OpenTrack(Session& session, const Words& words) {
    GameScenario& scenario = GameScenario::Instance();
    // Called only for its exception, since the level is stored as the word itself. This check and
    // the one for the car precede the first setter, so an unknown level or car leaves the scenario
    // as it was.
    Choose<int>(words[0], {"City", "Highway", "Desert"});
    if (scenario.GetVehicleIndex(words[3]) < 0) {
        throw ScriptError(fmt::format("there is no car \"{}\"", words[3]));
    }
    scenario.SetModeType(GameScenario::EModeType::eTIME);
    scenario.SetLevel(words[0]);
    scenario.SetTimeOfDayType(Choose<GameScenario::ETimeOfDayType>(words[1], {"morning", "evening", "midnight"}));
    scenario.SetWayType(Choose<GameScenario::EWayType>(words[2], {"one-way", "two-way"}));
    scenario.SetVehicle(words[3]);
    scenario.SetTrafficDensity(ToFloat(words[4]));
    session.OpenScene(TrackScene);
    // Runs frames for up to 5 seconds, so that the script's next command finds the traffic in
    // place.
    if (!session.RunUntil([] { return RaceClock::Initialized.Get(); }, 5)) {
        throw Failure("the track's traffic did not load");
    }
}

void SwitchAutopilot(Session& session, const Words& words) {
    Driver& driver = QIVSingletone<Driver>::Instance();
    // Dropping the old subscription first keeps a second "autopilot on" from driving twice in each
    // frame. The keys are then released, so that none stays held when the pilot is switched off.
    session.OnBeforeFrame.Unsubscribe(driver.Frames);
    driver.Pilot.ReleaseKeys(session);
    driver.Pilot.LeavesGears = words[0] == "steering";
    // The word "steering" is settled before ToSwitch gets to see it.
    if (driver.Pilot.LeavesGears || ToSwitch(words[0])) {
        driver.Frames = session.OnBeforeFrame.Subscribe([&driver, &session] { driver.Pilot.Drive(session); });
    }
}

/// The table of docs/cars.md.
void PrintRatings(Session& session, const Words& /*words*/) {
    fmt::print(
        "| Car | Price | hp | kg | 50-150 km/h, s | Top speed, km/h | Rating | Upgraded top speed | Upgraded rating |\n"
        "|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    for (const std::string& key : GameScenario::Instance().GetVehicleList()) {
        VehicleInfo& record = *VehicleInfo::GetVehicleInfoByName(key);
        Car& car = *Templates::Instantiate(key).Get<Car>();
        IVehicleSetupInterface& setup = car.VehicleSetup();
        setup.Load(record);
        const VehiclePerformanceData stock = car.PerformanceSimulation();
        const int price = record.Price.Get();
        // Prints half a row, with no line end. The stock rating has to be taken now, because it
        // uses the handling that the setup holds before the upgrades below. A negative price marks
        // a car that is not sold.
        fmt::print("| `{}` | {} | {} | {} | {:.1f} | {:.0f} | {} ", key, price < 0 ? "not sold" : std::to_string(price),
                   setup.Power(), setup.VehicleMass(), stock.AccTime, stock.TopSpeed, stock.Rating(setup.Handling()));
        // Full upgrades are the number of steps times the gain of one. They go into this
        // instance's setup, and the record is not written here.
        setup.SetEngineUpgrade(setup.EngineUpgradeCount_() * setup.EngineUpgradeGain_());
        setup.SetBrakeUpgrade(setup.BrakeUpgradeCount_() * setup.BrakeUpgradeGain_());
        setup.SetHandlingUpgrade(float(setup.HandlingUpgradeCount_()) * setup.HandlingUpgradeGain_());
        const VehiclePerformanceData upgraded = car.PerformanceSimulation();
        fmt::print("| {:.0f} | {} |\n", upgraded.TopSpeed, upgraded.Rating(setup.Handling()));
        // Each car is removed before the next one is made.
        car.Owner().DestroyNow();
    }
    session.CheckErrors();
}

void AddCarKeys(Vocabulary& words) {
    const auto add = [&words](const char* name, auto read) {
        // The reader is copied into the key, which outlives this function. std::invoke lets it be
        // either a member function or a lambda.
        words.Keys[std::string("car.") + name] = [read](Session&) {
            return RaceCar() ? fmt::format("{}", std::invoke(read, *RaceCar())) : "none";
        };
    };
    add("speed", &Car::GetSpeed);
    add("x", [](const Car& car) { return car.Owner().Position().x; });
    add("z", [](const Car& car) { return car.Owner().Position().z; });
    add("distance", &Car::GetDistanceMeters);
    // A level below zero reads as 0.
    add("nitro", [](const Car& car) { return std::max(car.GetNitroLevel(), 0.0f); });
    add("gear", &Car::GetGearStr);
    add("rpm", &Car::GetRPM);
    add("steer", &Car::GetSteer);
    add("crashed", &Car::Crashed);
    add("lamps", &Car::LampState);
    add("brakeLamps", &Car::GetBrakeLights);
    add("longBeam", &Car::GetSelector);
    add("burning", &Car::UsingNitro);
    add("overtakes", &Car::GetTotalOvertake);
    add("oncomingSeconds", &Car::GetTotalReverseLineSeconds);
    add("topSpeed", &Car::GetMaxReachedSpeed);
}

const Topic Cars([](Vocabulary& words) {
    AddCarKeys(words);
    words.Commands["autopilot"] = {1, 1, "autopilot on|off|steering", SwitchAutopilot};
    words.Commands["car.fill"] = {1, 1, "car.fill NITRO",
                                  [](Session&, const Words& given) { RequireCar().SetNitroLevel(ToFloat(given[0])); }};
    words.Commands["ratings"] = {0, 0, "ratings", PrintRatings};
    words.SetUps.emplace_back([](Session&) { Scenes::Add(TrackScene, BuildTrack); });
    words.Commands["track"] = {5, 5, "track City|Highway|Desert morning|evening|midnight one-way|two-way CAR DENSITY",
                               OpenTrack};
    words.Keys["track.crashes"] = [](Session&) {
        const auto* track = Scenes::FindComponent<TestTrack>();
        return track ? std::to_string(track->Crashes()) : "none";
    };
    // Only the position on the ground and the speed count, so runs that differ in gear or nitro
    // alone get the same contribution from here.
    words.HashParts.emplace_back([](Hasher& hasher) {
        if (const Car* car = RaceCar()) {
            hasher.Add(car->Owner().Position().x);
            hasher.Add(car->Owner().Position().z);
            hasher.Add(car->GetSpeedMs());
        }
    });
});

} // namespace
} // namespace vx::Drive
