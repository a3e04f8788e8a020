// The keys of the road and the traffic, and the tour: a drive along any road without a race.
#include "content/scenes/RaceWorld.h"
#include "drive/OnScreen.h"
#include "drive/Session.h"
#include "drive/scenes/RoadTour.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "player/GameScenario.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/road/GateFit.h"
#include "world/road/RoadManager.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

#include <algorithm>
#include <fmt/core.h>

namespace vx::Drive {
namespace {

// The scene is registered under this name at set-up and opened by it in StartTour.
constexpr const char* TourScene = "Tour";
constexpr double LongestJourney = 1200; // Seconds; more than a round of the longest road.

// Carries the script's choices from StartTour to BuildTour, which takes no arguments. It is one
// shared instance, so it must be filled before the scene opens, and a later tour overwrites it.
struct TourPlan {
    std::string SceneName;
    int LightingIndex = 0;
    int StartIndex = 0;
};

// Gives the zero-based place of the word, so "two-way" among "one-way", "two-way" is 1. Callers
// turn that number into enum values, so the order of a list of choices is part of its meaning. A
// word outside the list throws ScriptError.
int PlaceIn(std::initializer_list<std::string_view> choices, const std::string& word) {
    const auto* found = std::ranges::find(choices, word);
    if (found == choices.end()) {
        throw ScriptError(fmt::format("\"{}\" is not one of this command's choices", word));
    }
    return int(found - choices.begin());
}

// Every command and key that goes through here fails with Failure until `tour` has opened its
// scene.
RoadTour& Tour() {
    RoadTour* tour = Scenes::FindComponent<RoadTour>();
    if (!tour) {
        throw Failure("no tour is running");
    }
    return *tour;
}

/// Null until a race or a tour has begun.
VehicleManager* Traffic() {
    // A manager that has no player vehicle yet counts as no traffic, which lets callers use
    // PlayerVehicle() without a test.
    VehicleManager* traffic = Scenes::FindComponent<VehicleManager>();
    return traffic && traffic->PlayerVehicle() ? traffic : nullptr;
}

const RoadInfo* PieceUnderCar() {
    if (const VehicleManager* traffic = Traffic()) {
        // The first piece that ends beyond the car is the one under it, which holds only while the
        // pieces are listed from near to far. With ends at 100, 200 and 300, a car at 150 is on
        // the second, and at exactly 200 it is already on the third. Past the last end the answer
        // is null.
        for (const Ref<RoadInfo>& piece : traffic->Owner().Get<RoadManager>()->SceneRoads()) {
            if (piece->FarEnd().z > traffic->PlayerVehicle()->Position().z) {
                return piece.Get();
            }
        }
    }
    return nullptr;
}

float RoadAhead() {
    // A piece under the car proves that there is traffic and that the list of pieces is not empty,
    // so both can be used unchecked below. With the last end at 300 and the car at 150, the answer
    // is 150.
    if (!PieceUnderCar()) {
        return 0;
    }
    return Traffic()->Owner().Get<RoadManager>()->SceneRoads().back()->FarEnd().z -
           Traffic()->PlayerVehicle()->Position().z;
}

void BuildTour() {
    const TourPlan& plan = QIVSingletone<TourPlan>::Instance();
    auto& tour = BuildRaceWorld(plan.SceneName).Add<RoadTour>();
    tour.SceneName = plan.SceneName;
    tour.StartIndex = plan.StartIndex;
    // The plan's index, 0 to 5, is used as it stands; the coarser hour that StartTour works out
    // goes to GameScenario instead.
    TimeOfDayManager::Instance().UseTimeOfDay = true;
    TimeOfDayManager::Instance().TimeOfDay = plan.LightingIndex;
}

void StartTour(Session& session, const Words& words) {
    TourPlan& plan = QIVSingletone<TourPlan>::Instance();
    // The place is not needed; the call is made to refuse an unknown road before the plan is
    // changed.
    PlaceIn({"City", "Highway", "Desert"}, words[0]);
    plan.LightingIndex = PlaceIn({"morning", "morning2", "evening", "evening2", "midnight", "midnight2"}, words[1]);
    // Each hour has two lightings, so halving the index joins them and adding one gives the enum's
    // value: "morning" is 0 and gives 1, "evening2" is 3 and gives 2, "midnight2" is 5 and gives
    // 3.
    const auto hour = GameScenario::ETimeOfDayType(plan.LightingIndex / 2 + 1);
    // Only midnight has scenes of its own: "City" becomes "CityNight".
    plan.SceneName = words[0] + (hour == GameScenario::ETimeOfDayType::eMIDNIGHT ? "Night" : "");
    plan.StartIndex = words.size() > 3 ? ToInt(words[3]) : 0;

    GameScenario& scenario = GameScenario::Instance();
    scenario.SetModeType(GameScenario::EModeType::eFREE);
    // One is added because the enum's value for "one-way" is 1. A wrong word here throws after the
    // plan and the mode are set, but before any scene is opened.
    scenario.SetWayType(GameScenario::EWayType(PlaceIn({"one-way", "two-way"}, words[2]) + 1));
    scenario.SetTimeOfDayType(hour);
    // The plan and the scenario must be complete by now, because BuildTour reads the plan when it
    // makes the scene.
    session.OpenScene(TourScene);
    // Gives the tour five seconds to start rolling. Tour() itself throws if the scene came up
    // without one.
    if (!session.RunUntil([] { return Tour().IsRolling(); }, 5)) {
        throw Failure("the tour's traffic did not load");
    }
}

void DriveTo(Session& session, const Words& words) {
    // An offset from the piece's own position, not a place on the whole road.
    const float z = words.size() > 1 ? ToFloat(words[1]) : 0;
    const auto hasArrived = [&] {
        const RoadInfo* piece = PieceUnderCar();
        // For a piece at 400 and an offset of 30, the car has arrived at 430, provided that it is
        // still on that piece. An offset beyond the piece's far end is not met there, and the
        // drive goes on to the next piece of the same name.
        return piece && piece->Owner().Name() == words[0] &&
               Traffic()->PlayerVehicle()->Position().z >= piece->Owner().Position().z + z;
    };
    if (!session.RunUntil(hasArrived, LongestJourney)) {
        throw Failure(fmt::format("the road never came to \"{}\"", words[0]));
    }
}

void AddTourCommands(Vocabulary& words) {
    // Registers a command that takes exactly `count` words and works on the running tour. Tour()
    // is called when the command runs, not here, so even `tour.density`, which ignores the tour,
    // fails without one. The command copies only the function pointer; the reference to the
    // vocabulary is used during registration alone.
    const auto set = [&words](const char* name, size_t count, const char* usage,
                              void (*apply)(RoadTour&, const Words&)) {
        words.Commands[name] = {count, count, fmt::format("{} {}", name, usage),
                                [apply](Session&, const Words& given) { apply(Tour(), given); }};
    };
    words.SetUps.emplace_back([](Session&) { Scenes::Add(TourScene, BuildTour); });
    // The fourth word is optional, and StartTour takes 0 for it.
    words.Commands["tour"] = {3, 4, "tour City|Highway|Desert morning|evening|midnight[2] one-way|two-way [START]",
                              StartTour};
    words.Commands["tour.to"] = {1, 2, "tour.to PIECE [Z]", DriveTo};
    set("tour.speed", 1, "KMH", [](RoadTour& tour, const Words& given) { tour.Speed = ToFloat(given[0]) / 3.6f; });
    set("tour.x", 1, "METRES", [](RoadTour& tour, const Words& given) { tour.X = ToFloat(given[0]); });
    set("tour.density", 1, "CARS",
        [](RoadTour&, const Words& given) { GameScenario::Instance().SetTrafficDensity(ToFloat(given[0])); });
    set("tour.view", 1, "top|outside|inside|hood", [](RoadTour& tour, const Words& given) {
        // One is added because the camera modes count from 1: "top" is 1 and "hood" is 4. Keep the
        // words in the order of ECameraMode.
        tour.SetView(CameraController::ECameraMode(PlaceIn({"top", "outside", "inside", "hood"}, given[0]) + 1));
    });
    set("tour.eye", 5, "X Y Z PITCH YAW", [](RoadTour& tour, const Words& given) {
        // The third angle is fixed at 0, so the free eye cannot roll.
        tour.FreeEye = {{ToFloat(given[0]), ToFloat(given[1]), ToFloat(given[2])},
                        {ToFloat(given[3]), ToFloat(given[4]), 0}};
    });
    set("tour.gates", 2, "COUNT SPACING", [](RoadTour& tour, const Words& given) {
        tour.Owner().Get<RoadManager>()->SetCheckPointData(ToInt(given[0]), ToInt(given[1]), 0);
    });
    words.Keys["tour.distance"] = [](Session&) { return fmt::format("{}", Tour().Distance()); };
}

void HashTraffic(Hasher& hasher) {
    if (const VehicleManager* traffic = Traffic()) {
        for (const Ref<AIVehicle>& car : traffic->VehiclesOnRoad()) {
            const Vec3 position = car->Owner().Position();
            // Height is left out, so cars that differ only in y hash alike. Cars are added in the
            // order of the list, and without traffic nothing is added at all.
            for (const float number : {float(car->ID()), position.x, position.z, car->CurrentSpeed()}) {
                hasher.Add(number);
            }
        }
    }
}

/// Where a gate's banner is on the screen, in pixels from the bottom left; none when it is not wholly ahead.
std::optional<Rect> BannerOnScreen(const Camera& camera, const GateFit& gate) {
    const Object* frame = gate.IsRoofed() ? gate.Roofed.Get() : gate.Open.Get();
    const Object* banner = frame ? frame->Child("Banner") : nullptr;
    // A missing, inactive or disabled banner, or one without a mesh, ends in the same "none" as
    // one behind the camera.
    const auto* renderer = banner && banner->IsActive() ? banner->Get<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->IsEnabled() || !renderer->GetMesh()) {
        return std::nullopt;
    }
    const Bounds bounds = renderer->GetMesh()->GetBounds();
    // The box starts inside out, so the first corner replaces both ends. It must be lowest(),
    // since min() of a float is the smallest positive number.
    Vec2 least{std::numeric_limits<float>::max()};
    Vec2 most{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick the end of each axis: corner 5 is 101 in binary and
        // gives Max.x, Min.y, Max.z.
        const Vec3 local{corner & 1 ? bounds.Max.x : bounds.Min.x, corner & 2 ? bounds.Max.y : bounds.Min.y,
                         corner & 4 ? bounds.Max.z : bounds.Min.z};
        const Vec3 onScreen = camera.WorldToScreen(banner->PointToWorld(local));
        // One corner at or behind the near plane rejects the whole banner, because points behind a
        // camera project to mirrored places and would spoil the box.
        if (onScreen.z <= camera.NearClip) {
            return std::nullopt;
        }
        least = glm::min(least, Vec2(onScreen));
        most = glm::max(most, Vec2(onScreen));
    }
    // The box is upright, so a banner seen at a slant gets a rectangle larger than its outline,
    // and a widget may overlap only its empty corners.
    return Rect{least.x, least.y, most.x - least.x, most.y - least.y};
}

/// Whether the frontmost widget in view of that name lies over a gate's banner, as the main camera shows it.
std::string IsOverBanner(Session& session, const std::string& name) {
    session.Start();
    const std::vector<VisibleWidget> shown = WidgetsInView();
    // The first match is the frontmost one; others of the same name further back are not tried.
    const auto found =
        std::ranges::find_if(shown, [&](const VisibleWidget& each) { return each.Shown->Owner().Name() == name; });
    const Camera* camera = Camera::Main();
    // A widget out of view and a scene without a camera both read as "false", not as a failure.
    if (found == shown.end() || !camera) {
        return "false";
    }
    for (const GateFit* gate : Scenes::FindComponents<GateFit>()) {
        if (const std::optional<Rect> banner = BannerOnScreen(*camera, *gate);
            banner && !IsEmpty(Intersection(*banner, found->InView()))) {
            // One overlapping gate is enough; gates whose banner gives no rectangle are passed
            // over.
            return "true";
        }
    }
    return "false";
}

const Topic Road([](Vocabulary& words) {
    words.KeyFamilies["over-banner."] = [](Session& session, const std::string& name) {
        // The optional is always filled, so a misspelt widget name reads as "false" and is not
        // reported as an unknown key.
        return std::optional(IsOverBanner(session, name));
    };
    words.Keys["road.ahead"] = [](Session&) { return fmt::format("{}", RoadAhead()); };
    words.Keys["road.piece"] = [](Session&) { return PieceUnderCar() ? PieceUnderCar()->Owner().Name() : "none"; };
    words.Keys["road.inTunnel"] = [](Session&) {
        // Traffic is asked first, so the tunnel flag counts only while a race or a tour is there.
        return Traffic() && TimeOfDayManager::Instance().InTunnel() ? "true" : "false";
    };
    words.Keys["traffic.onRoad"] = [](Session&) {
        return fmt::format("{}", Traffic() ? Traffic()->VehiclesOnRoad().size() : 0);
    };
    words.Keys["traffic.density"] = [](Session&) {
        return fmt::format("{}", GameScenario::Instance().TrafficDensity());
    };
    words.HashParts.emplace_back(HashTraffic);
    AddTourCommands(words);
});

} // namespace
} // namespace vx::Drive
