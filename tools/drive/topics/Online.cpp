// What two games in one online race must agree on.
#include "contracts/RaceClock.h"
#include "drive/MotionFigures.h"
#include "drive/Session.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "foundation/config/Multiplayer.h"
#include "game/results/UIMultiplayerStartMenu.h"
#include "multiplayer/MultiplayerManager.h"
#include "vehicle/opponent/OpponentVehicleController.h"
#include "world/RaceRules.h"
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

/// How the opponent's car was shown to move, frame by frame, while game time ran: what no car could do shows here.
struct ShownMotion {
    Ref<const OpponentVehicleController> Followed; ///< The car that the figures' last place belongs to
    MotionFigures Figures;

    /// The opponent's car. It is looked for once in each online race that has been set up, and kept: a walk over the
    /// scene in every frame would cost more than the rest of an undrawn frame. It reads as missing once its scene is
    /// gone, as after a rematch or the end of the race.
    const OpponentVehicleController* Opponent() {
        if (!mOpponent && !mSearched && RaceClock::Initialized && RaceRules::IsOnline()) {
            mSearched = true;
            mOpponent = Scenes::FindComponent<OpponentVehicleController>();
        }
        return mOpponent.Get();
    }
    /// A new scene may hold a new race.
    void SceneChanged() { mSearched = false; }

    void Frame() {
        const OpponentVehicleController* opponent = Opponent();
        // The race's frame time, by which the car is moved; a held game, as after the finish, runs too little of it
        // for a speed to mean anything.
        const float dt = RaceClock::Initialized ? RaceClock::DeltaTime.Get() : 0;
        constexpr float LeastFrame = 0.002f;
        if (!opponent || Followed != opponent || dt < LeastFrame) {
            Followed = opponent;
            Figures.From(opponent ? opponent->Owner().Position() : Vec3{0});
            return;
        }
        Figures.Frame(opponent->Owner().Position(), dt);
    }

private:
    Ref<const OpponentVehicleController> mOpponent;
    bool mSearched = false; ///< In this scene
};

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
    static ShownMotion shown;
    words.SetUps.push_back([](Session& session) {
        Scenes::OnActiveSceneChanged().Subscribe([] { shown.SceneChanged(); });
        session.OnAfterFrame.Subscribe([] { shown.Frame(); });
    });
    const auto figure = [](float MotionFigures::*field) {
        return [field](Session&) { return fmt::format("{:.1f}", shown.Figures.*field); };
    };
    words.Keys["opponent.fastest"] = figure(&MotionFigures::Fastest);
    words.Keys["opponent.fastest-sideways"] = figure(&MotionFigures::FastestSideways);
    words.Keys["opponent.hardest-stop"] = figure(&MotionFigures::HardestStop);
    words.Keys["opponent.longest-back"] = figure(&MotionFigures::LongestBack);
    // Each frame then stands for that many real seconds, paced by the real clock: a machine too slow for the game.
    words.Commands["frame-time"] = {1, 1, "frame-time SECONDS, with --realtime", [](Session& session, const Words& w) {
                                        session.FrameSeconds = std::clamp(ToFloat(w[0]), 0.001f, 2.0f);
                                    }};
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
