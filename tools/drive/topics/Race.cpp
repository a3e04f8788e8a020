// Loading a race, and reading its state.
#include "contracts/IVehicleControlInterface.h"
#include "drive/Session.h"
#include "game/GameLoader.h"
#include "game/race/GameManager.h"
#include "game/race/GameOverInfo.h"
#include "player/CarrierInfo.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "player/VehicleInfo.h"
#include "ui/dialogs/UILoadingScene.h"

#include <fmt/format.h>

namespace vx::Drive {

namespace {

using Config::Game::GameOverInfo;

constexpr const char* Usage = R"(race infinite|time|free ROAD TIME WAY [CAR], or race career "STAGE" [CAR])";

/// The word's place among the choices, from 1, as the scenario's enumerations count.
int Choose(const std::string& word, std::initializer_list<std::string_view> choices) {
    // The choices must stand in the order of the enumeration that the caller casts to: "evening"
    // is second of the times of day and gives 2. Case counts, and an unknown word throws.
    const auto* found = std::ranges::find(choices, word);
    if (found == choices.end()) {
        throw ScriptError(fmt::format("expected one of {}, found \"{}\"", fmt::join(choices, ", "), word));
    }
    return int(found - choices.begin()) + 1;
}

// Turns the words into settings of the scenario, which the loader is then asked to load. The words
// are those after `race`, so words[0] is the mode.
void Describe(const Words& words) {
    GameScenario& scenario = GameScenario::Instance();
    const auto mode = GameScenario::EModeType(Choose(words[0], {"career", "infinite", "time", "free"}));
    // The car's place is also the count of words without one: a career race takes 2 or 3 words,
    // the others 4 or 5. The command's own limits of 2 and 5 only span both forms, so the exact
    // count is checked here, before words[2] and words[3] are read.
    const size_t carAt = mode == GameScenario::EModeType::eCARRIER ? 2 : 4;
    if (words.size() != carAt && words.size() != carAt + 1) {
        throw ScriptError(fmt::format("usage: {}", Usage));
    }
    scenario.SetModeType(mode);
    if (mode == GameScenario::EModeType::eCARRIER) {
        if (!CarrierInfo::GetCarrierInfoByName(words[1])) {
            throw ScriptError("there is no stage \"" + words[1] + '"');
        }
        // The stage is chosen through the player's saved value, not through the scenario.
        PlayerData::Instance().SelectedCarrierStage.Set(words[1]);
    } else {
        // Called for its check alone; the level is set by name, so the number is dropped.
        Choose(words[1], {"City", "Highway", "Desert"});
        scenario.SetLevel(words[1]);
        scenario.SetTimeOfDayType(GameScenario::ETimeOfDayType(Choose(words[2], {"morning", "evening", "midnight"})));
        scenario.SetWayType(GameScenario::EWayType(Choose(words[3], {"one-way", "two-way"})));
    }
    // Without a car's name the scenario keeps the vehicle it has.
    if (words.size() > carAt) {
        if (!VehicleInfo::GetVehicleInfoByName(words[carAt])) {
            throw ScriptError("there is no car \"" + words[carAt] + '"');
        }
        scenario.SetVehicle(words[carAt]);
    }
}

// The order matters: the scene is checked and the loader ready before Describe changes the
// scenario, and the scenario is complete before LoadGame is called.
void LoadRace(Session& session, const Words& words) {
    session.Start();
    if (Scenes::ActiveName() != "Menu") {
        throw Failure("expected the menu, found the scene " + Scenes::ActiveName());
    }
    GameLoader& loader = GameLoader::Instance();
    session.RunUntil([&loader] { return loader.CanLoadGame(); }, 5);
    Describe(words);
    auto* overlay = Scenes::FindComponent<UILoadingScene>();
    // An overlay is optional, and without one the loader gets a null action.
    if (!loader.LoadGame(overlay ? overlay->LoadingAction() : nullptr)) {
        throw Failure("expected the race to load, found the loader busy");
    }
    // Holds the command until loading is over, so that the next one in a script meets the loaded
    // race.
    session.RunUntil([&loader] { return !loader.IsLoading(); }, 5);
}

// Instance() is used only while the manager is not marked destroyed; otherwise the scene is
// searched, which may give null. Callers must test for that.
const GameManager* Race() {
    return GameManager::IsDestroyed() ? Scenes::FindComponent<GameManager>() : &GameManager::Instance();
}

// std::invoke lets one template take data members, member functions and lambdas alike. Without a
// race the key reads "none".
template <class Read> auto RaceKey(Read read) {
    return [read](Session&) { return Race() ? fmt::format("{}", std::invoke(read, *Race())) : "none"; };
}

// Indexed by the state's number, so the names must follow the enumeration from 0 without a gap; a
// new state needs its name at the same place.
std::string_view StateName(const GameManager& race) {
    constexpr std::string_view Names[] = {"eNothing",        "eCountingForStart", "eRacing",  "ePaused",
                                          "eBeforeGameOver", "eGameOverStart",    "eGameOver"};
    return Names[size_t(race.GameState())];
}

const Topic Races([](Vocabulary& words) {
    words.Commands["race"] = {2, 5, Usage, LoadRace};
    words.Keys["race.state"] = RaceKey(StateName);
    words.Keys["race.score"] = RaceKey(&GameManager::Score);
    words.Keys["race.combo"] = RaceKey(&GameManager::OvertakeCombo);
    words.Keys["race.time"] = RaceKey(&GameManager::RaceTime);
    words.Keys["race.timeLeft"] = RaceKey(&GameManager::RemainingRaceTime);
    words.Keys["race.crashes"] = RaceKey(&GameManager::NumOfCrash);
    // A race that has no vehicle yet reads 0, while no race at all reads "none".
    words.Keys["race.overtakes"] =
        RaceKey([](const GameManager& race) { return race.Vehicle() ? race.Vehicle()->GetTotalOvertake() : 0; });
    words.Keys["result.paid"] = [](Session&) { return std::to_string(GameOverInfo::Instance().TotalMoneyEarned); };
    words.Keys["result.mission"] = [](Session&) {
        return std::to_string(GameOverInfo::Instance().MissionCompletedMoney);
    };
    // No race adds the same 0 as a race without a score, so the hash does not tell the two apart.
    words.HashParts.emplace_back([](Hasher& hash) { hash.Add(Race() ? Race()->Score() : 0); });
});

} // namespace
} // namespace vx::Drive
