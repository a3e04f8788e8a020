// Playing one stage of the career as a player could: in a car that the stage's rating suggests, and with no continue.
#include "contracts/IVehicleSetupInterface.h"
#include "drive/Session.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/race/CarrierModeManager.h"
#include "game/race/GameManager.h"
#include "player/CarrierInfo.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "vehicle/car/PlayerVehicleController.h"

#include <fmt/core.h>

namespace vx::Drive {
namespace {

using Goal = CarrierInfo::ECarrierInfoType;

constexpr float MostAboveTheGate = 1.15f;
constexpr double LongestRaceSeconds = 400;

struct Entrant {
    std::string Key;
    int Steps = 0; ///< Of each of the three upgrades.
    int Rating = 0;
};

/// Buys that many steps of each upgrade, and measures the car as the garage does.
int Upgrade(const std::string& key, int steps) {
    VehicleInfo& record = *VehicleInfo::GetVehicleInfoByName(key);
    auto& car = *Templates::Instantiate(key).Get<PlayerVehicleController>();
    IVehicleSetupInterface& setup = car.VehicleSetup();
    record.EngineUpgrade.Set(steps * setup.EngineUpgradeGain_());
    record.BrakeUpgrade.Set(steps * setup.BrakeUpgradeGain_());
    record.HandlingUpgrade.Set(float(steps) * setup.HandlingUpgradeGain_());
    setup.Load(record);
    const int rating = car.PerformanceSimulation().Rating(setup.Handling());
    car.Owner().DestroyNow();
    return rating;
}

/// The best-rated car for sale that is not too far above the gate; below all those, the first car as it comes.
Entrant ChooseCar(int gate) {
    constexpr int MostSteps = 6;
    const GameScenario& scenario = GameScenario::Instance();
    const std::string first = PlayerData::Instance().SelectedVehicleName.Get();
    Entrant best{first, 0, Upgrade(first, 0)};
    for (const std::string& key : scenario.GetVehicleList()) {
        for (int steps = 0; steps <= MostSteps && VehicleInfo::GetVehicleInfoByName(key)->Price.Get() >= 0; ++steps) {
            const int rating = Upgrade(key, steps);
            if (float(rating) > float(gate) * MostAboveTheGate) {
                break;
            }
            if (rating >= best.Rating) {
                best = {key, steps, rating};
            }
        }
    }
    if (best.Rating < gate) {
        throw Failure(fmt::format("no car for sale has a rating that suits {}", gate));
    }
    Upgrade(best.Key, best.Steps);
    return best;
}

float ShareReached(const CarrierInfo& stage, const GameManager& race) {
    const auto metres = float(race.Vehicle()->GetDistanceMeters());
    switch (stage.Type) {
    case Goal::eCheckPoint: return metres / float(stage.Distance * stage.Count);
    case Goal::eTime: return metres / float(stage.Distance);
    case Goal::eOvertake: return float(race.Vehicle()->GetTotalOvertake()) / float(stage.Count);
    default: return float(race.Score()) / float(stage.Count);
    }
}

void GoToTheStart(Session& session, const CarrierInfo& stage, const Entrant& entrant) {
    if (stage.Index == CarrierInfo::InitialIndex) { // A new player is taken there, with a full tank.
        session.Execute({"until", "race.state", "==", "eCountingForStart"});
        return;
    }
    session.Execute({"set", "player.TutorialShown", "true"});
    session.Execute({"set", "player.LogInDialogShown", "true"});
    session.Execute({"until", "menu.state", "==", "eMainMenu"});
    session.Execute({"race", "career", stage.Name.Get(), entrant.Key});
    session.Execute({"until", "text", "BUY NITRO"});
    session.Wait(0.5);
    session.Execute({"click", "@BuyNitro"});
}

/// Prints, between tabs: the stage, its goal and gate, the car, its steps and rating, the crashes, and the outcome.
void PlayStage(Session& session, const Words& words) {
    GameScenario::Instance(); // It makes the stages.
    const CarrierInfo* stage = CarrierInfo::GetCarrierInfoByName(words[0]);
    if (!stage) {
        throw ScriptError("there is no stage \"" + words[0] + '"');
    }
    const Entrant entrant = ChooseCar(stage->PerformanceRating);
    GoToTheStart(session, *stage, entrant);
    session.Execute({"autopilot", "on"});
    const GameManager& race = GameManager::Instance();
    const CarrierModeManager& goal = *Scenes::FindComponent<CarrierModeManager>();
    session.Execute({"until", "race.state", "==", "eRacing"});
    if (stage->Index == CarrierInfo::InitialIndex) { // The first race asks for the gearbox on the way.
        session.Execute({"until", "text", "CHOOSE YOUR GEAR", "within", "15"});
        session.Wait(0.3);
        session.Execute({"click", "@Automatic"});
    }
    if (!session.RunUntil([&] { return goal.Completed() || race.RemainingRaceTime() <= 0; }, LongestRaceSeconds)) {
        throw Failure("the stage did not end");
    }
    constexpr const char* Goals[] = {"checkpoints", "distance", "overtakes", "points"};
    fmt::print("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", words[0], Goals[size_t(stage->Type)], stage->PerformanceRating,
               entrant.Key, entrant.Steps, entrant.Rating, race.NumOfCrash(),
               goal.Completed() ? fmt::format("won\t{:.1f}", race.RemainingRaceTime())
                                : fmt::format("lost\t{:.1f}", 100 * ShareReached(*stage, race)));
}

const Topic Career([](Vocabulary& words) {
    words.Commands["career"] = {1, 1, R"(career "STAGE", as a script's first command)", PlayStage};
});

} // namespace
} // namespace vx::Drive
