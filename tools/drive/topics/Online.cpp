// What two games in one online race must agree on.
#include "drive/Session.h"
#include "engine/scene/Scenes.h"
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

const Topic Online([](Vocabulary& words) {
    words.Keys["traffic.layout"] = TrafficLayout;
    words.Keys["opponent.car"] = OpponentKey([](const Object& car) { return car.Name(); });
    words.Keys["opponent.z"] = OpponentKey([](const Object& car) { return car.Position().z; });
});

} // namespace
} // namespace vx::Drive
