// What two games in one online race must agree on.
#include "drive/Session.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "foundation/config/Multiplayer.h"
#include "game/results/UIMultiplayerStartMenu.h"
#include "multiplayer/MultiplayerManager.h"
#include "vehicle/opponent/OpponentVehicleController.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

#include <fmt/core.h>

namespace vx::Drive {
namespace {

/// The traffic's count, then a hash of its models and of its places to the metre.
std::string TrafficLayout(Session& /*session*/) {
    const auto* traffic = Scenes::FindComponent<VehicleManager>();
    if (!traffic) {
        return "none";
    }
    Hasher hash;
    for (const Ref<AIVehicle>& car : traffic->VehiclesOnRoad()) {
        hash.Add(car->Owner().Name());
        hash.Add(Math::RoundToInt(car->Owner().Position().x));
        hash.Add(Math::RoundToInt(car->Owner().Position().z));
    }
    return fmt::format("{}-{:016x}", traffic->VehiclesOnRoad().size(), hash.Value());
}

template <class Read> auto OpponentKey(Read read) {
    return [read](Session&) {
        const auto* opponent = Scenes::FindComponent<OpponentVehicleController>();
        return opponent ? fmt::format("{}", read(opponent->Owner())) : "none";
    };
}

/// The figures of one side of the start card: its rating, wins and driver points.
auto CardKey(UIMultiplayerStartMenu::Side UIMultiplayerStartMenu::*side) {
    return [side](Session&) -> std::string {
        const auto* card = Scenes::FindComponent<UIMultiplayerStartMenu>();
        if (!card) {
            return "none";
        }
        const UIMultiplayerStartMenu::Side& shown = card->*side;
        return fmt::format("{}/{}/{}", shown.PerformanceRating->Text(), shown.MultiplayerRaceWins->Text(),
                           shown.DriverScore->Text());
    };
}

void ShortenCourse(Session& session) {
    if (const std::optional<int> metres = session.GetOptions().CourseMetres) {
        Config::Game::Multiplayer::RaceDistance = *metres;
    }
    if (const std::optional<float> seconds = session.GetOptions().SearchSeconds) {
        Config::Game::Multiplayer::SearchSeconds = *seconds;
    }
}

const Topic Online([](Vocabulary& words) {
    words.SetUps.push_back(ShortenCourse);
    words.Keys["traffic.layout"] = TrafficLayout;
    words.Keys["opponent.car"] = OpponentKey([](const Object& car) { return car.Name(); });
    words.Keys["opponent.z"] = OpponentKey([](const Object& car) { return car.Position().z; });
    words.Keys["card.player"] = CardKey(&UIMultiplayerStartMenu::Player);
    words.Keys["card.opponent"] = CardKey(&UIMultiplayerStartMenu::Opponent);
    words.Keys["opponent.distance"] = [](Session&) {
        const auto* opponent = Scenes::FindComponent<OpponentVehicleController>();
        return opponent ? fmt::format("{}", opponent->GetDistanceMeters()) : "none";
    };
    words.Keys["online.finishAcknowledged"] = [](Session&) {
        return MultiplayerManager::Instance().IsOwnFinishAcknowledged() ? "true" : "false";
    };
    // The machine's clock, in seconds, so that the outputs of two games can be laid side by side.
    words.Keys["time.wall"] = [](Session&) {
        return fmt::format("{:.3f}",
                           std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    };
});

} // namespace
} // namespace vx::Drive
