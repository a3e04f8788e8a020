#include "content/scenes/TrafficTemplates.h"

#include "content/models/TrafficModel.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Templates.h"
#include "foundation/config/Layers.h"
#include "services/ads/ingame/AdBoards.h"
#include "toolkit/effects/Effects.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/TrafficCatalogue.h"

#include <string>
#include <unordered_map>

namespace vx {
namespace {

// The front rays start 3.5 m behind the nose and must start inside the body; a wider one would not keep to its lane.
constexpr Vec3 SmallestBody{1, 1, 3.5f};
constexpr Vec3 LargestBody{2.6f, 4.5f, 16};

Object& AddBox(Object& root, const char* name, int layer, Vec3 size, float z) {
    Object& box = root.AddChild(name, {0, size.y / 2, z});
    box.SetLayer(layer);
    box.Add<BoxCollider>(BoxCollider::Desc{.Size = size});
    return box;
}

void AddColliders(Object& root, AIVehicle& car, Vec3 modelSize) {
    const Vec3 size = glm::clamp(modelSize, SmallestBody, LargestBody);
    car.ColliderTransform = AddBox(root, "Collider", Config::Layers::AIVehicleLayer(), size, 0);
    // The traffic manager sizes these two, one metre deep. Each ends flush with the body.
    const float inset = size.z / 2 - 0.5f;
    car.FrontOvertakeColliderTransform =
        AddBox(root, "FrontOvertakeCollider", Config::Layers::OvertakeColliderLayer(), size, inset);
    car.BackOvertakeColliderTransform =
        AddBox(root, "BackOvertakeCollider", Config::Layers::OvertakeColliderLayer(), size, -inset);
}

void AddLamps(Object& body, AIVehicle& car, const VehicleLayout& layout) {
    using Effects::Lamp;
    auto& lamps = car.Owner().Add<AIVehicleBackLights>();
    lamps.Vehicle = car;
    car.BackLightController = lamps;
    for (size_t side = 0; side < 2; ++side) {
        lamps.HeadLamps.Add(Effects::AddLampFlare(body, layout.HeadLamps[side], Lamp::eHead));
        lamps.BackLights.Add(Effects::AddLampFlare(body, layout.TailLamps[side], Lamp::eTail));
        AIVehicleBackLights::Group& signals = side == 0 ? lamps.LeftSignals : lamps.RightSignals;
        signals.Add(Effects::AddLampFlare(body, layout.FrontSignals[side], Lamp::eSignal));
        signals.Add(Effects::AddLampFlare(body, layout.RearSignals[side], Lamp::eSignal));
    }
    const Vec3 bumper{0, 0, layout.Size.z / 2};
    lamps.HeadLightPlaneShort = Effects::AddHeadlightBeam(body, bumper, Effects::Beam::eShort);
    lamps.HeadLightPlaneLong = Effects::AddHeadlightBeam(body, bumper, Effects::Beam::eLong);
}

/// A number of the template's name, the same in every run.
uint64_t NameSeed(std::string_view name) {
    uint64_t seed = 14695981039346656037ULL;
    for (const char letter : name) {
        seed = (seed ^ uint8_t(letter)) * 1099511628211ULL;
    }
    return seed;
}

/// The look of a body comes from its template and which copy of it this is, so that objects made elsewhere in the
/// scene, a widget of the HUD say, leave the traffic's colours as they were.
void BuildTrafficCar(Object& root, const DataNode& figures, uint64_t copy) {
    figures.AllowOnly({"speeds", "horn", "long_blast"});
    const TrafficModel& model = TrafficModel::Get(root.Name());
    auto& car = root.Add<AIVehicle>();
    const Vec2 speeds = figures["speeds"].Vector2();
    car.MinSpeed = speeds.x;
    car.MaxSpeed = speeds.y;
    AddColliders(root, car, model.Layout().Size);

    Object& body = root.AddChild("Body");
    car.RotationTransform = body;
    model.AddBody(body, RandomStream(NameSeed(root.Name()) + copy).Range(0, 1000));
    AddLamps(body, car, model.Layout());
    body.AddChild("AdBoardMount", Axis::Up * model.Layout().Size.y).Add<QIVAdvertyInPlayUnitSpawner>();

    auto& horn = root.AddChild("Horn").Add<AudioSource>(Sounds::Clip(figures["horn"].Text()));
    horn.Loop = true;
    car.Horn.HornaSound = horn;
    car.Horn.TruckHorn = figures["long_blast"].Or(false);
}

/// How many bodies of each template this race has made. The templates live for the run, so a restart or a rematch
/// of the same seed would otherwise dress its traffic on from where the last race stopped.
std::unordered_map<std::string, uint64_t>& CopiesThisRace() {
    static std::unordered_map<std::string, uint64_t> copies;
    return copies;
}

} // namespace

void RestartTrafficCopies() { CopiesThisRace().clear(); }

void MakeTrafficAhead() {
    for (const TrafficBatch& batch : LoadTrafficCatalogue()) {
        for (const std::string& address : batch.Addresses) {
            TrafficModel::Get(address).MakeAhead();
        }
    }
}

void AddTrafficTemplates() {
    for (const TrafficBatch& batch : LoadTrafficCatalogue()) {
        for (const std::string& address : batch.Addresses) {
            Templates::Add(address, [figures = batch.Models[address], address](Object& root) {
                BuildTrafficCar(root, figures, CopiesThisRace()[address]++);
            });
        }
    }
}

} // namespace vx
