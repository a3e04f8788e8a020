// The keys garage.*. Those of the car's looks read its objects and materials, so they tell what a player would see.
#include "contracts/VehiclePerformanceData.h"
#include "drive/Session.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/config/Game.h"
#include "menu/garage/GarageManager.h"
#include "menu/garage/RTSCam.h"
#include "player/GameScenario.h"
#include "vehicle/parts/WorldLabel.h"
#include "vehicle/setup/PlayerVehicleSetup.h"

#include <fmt/core.h>

namespace vx::Drive {
namespace {

using Reader = std::string (*)(const VehicleStance&);

// T has to be named by the caller. The scene is searched again at each call, so a key follows
// scene changes, and one read in the wrong scene ends in a Failure that names what was missing.
template <class T> T& Require(const char* what) {
    T* found = Scenes::FindComponent<T>();
    if (!found) {
        throw Failure(fmt::format("there is no {}", what));
    }
    return *found;
}

// Takes the pointer as the garage hands it over, where null means that no car stands there. A car
// that is there must carry a VehicleStance, as the result of Get is dereferenced at once.
const VehicleStance& StanceOf(const Object* car) {
    if (!car) {
        throw Failure("the garage is empty");
    }
    return *car->Get<VehicleStance>();
}

/// In degrees, whichever way the wheel leans.
std::string Lean(const Object& wheel) {
    // The y of the wheel's unit right vector is the sine of its tilt from the level. With y =
    // -0.05, abs gives 0.05 and asin 0.05 rad, which prints as "2.9"; without abs the two sides of
    // a car would differ in sign.
    return fmt::format("{:.1f}", glm::degrees(std::asin(std::abs(wheel.Right().y))));
}

/// Of the part that is coloured, as rrggbb.
std::string ColourOf(const VehicleStance& car, std::string_view part) {
    // The first renderer whose object bears exactly this name decides; later ones of the same name
    // are not looked at.
    for (const MeshRenderer* renderer : car.Owner().GetAllInChildren<MeshRenderer>()) {
        if (renderer->Owner().Name() == part) {
            const Color colour = renderer->SharedMaterial()->GetColor();
            // Two digits a channel hold for values from 0 to 1: 0.2 becomes 51 and prints as "33",
            // but 1.2 would become 306 and print as the three digits "132".
            const auto byte = [](float channel) { return Math::RoundToInt(channel * 255); };
            return fmt::format("{:02x}{:02x}{:02x}", byte(colour.R), byte(colour.G), byte(colour.B));
        }
    }
    throw Failure(fmt::format("the car has no part named {}", part));
}

// Registers every look three times with one reader: for the garage's car, for its reflection and
// for the PlayerVehicleSetup in the scene. A new entry in the map is enough to get all three keys.
void AddLooks(Vocabulary& words) {
    const std::map<std::string, Reader> looks{
        {"name", [](const VehicleStance& car) { return car.Owner().Name(); }},
        {"height", // Millimetres above the floor, and so the reverse for the reflection.
         [](const VehicleStance& car) {
             return std::to_string(Math::RoundToInt(car.RideHeightAdjustPosition->Position().y * 1000));
         }},
        {"frontCamber", [](const VehicleStance& car) { return Lean(*car.FLCamberTransform); }},
        {"rearCamber", [](const VehicleStance& car) { return Lean(*car.RLCamberTransform); }},
        {"plate", [](const VehicleStance& car) { return std::string(car.Plates.front()->Text()); }},
        {"paint", [](const VehicleStance& car) { return ColourOf(car, "Paint"); }},
        {"rims", [](const VehicleStance& car) { return ColourOf(car, "Rim"); }},
    };
    // The map dies with this function while the keys live on, so each lambda copies the function
    // pointer. The car itself is fetched at each read, and a swapped car shows up in the next one.
    for (const auto& [name, read] : looks) {
        words.Keys["garage.car." + name] = [read](Session&) {
            return read(StanceOf(Require<GarageManager>("garage").Vehicle()));
        };
        words.Keys["garage.reflection." + name] = [read](Session&) {
            return read(StanceOf(Require<GarageManager>("garage").VehicleReflection()));
        };
        // In the menu that is the garage's car again.
        words.Keys["car." + name] = [read](Session&) { return read(Require<PlayerVehicleSetup>("car")); };
    }
}

const Topic Garage([](Vocabulary& words) {
    AddLooks(words);
    // Comes from the scenario and not from the scene, so it can be read without a GarageManager.
    words.Keys["garage.raceCar"] = [](Session&) { return GameScenario::Instance().Vehicle(); };
    words.Keys["garage.loading"] = [](Session&) {
        return fmt::format("{}", Require<GarageManager>("garage").IsVehicleLoading());
    };
    // Reads as 0 as long as no performance data is held.
    words.Keys["garage.rating"] = [](Session&) {
        const auto& measured = Config::Game::PlayerVehiclePerformancedata.Get();
        return std::to_string(measured ? measured->PerformanceRating : 0);
    };
    // Rounded without wrapping: a heading of 359.7 prints as "360", not "0".
    words.Keys["garage.camera.heading"] = [](Session&) {
        return fmt::format("{:.0f}", Require<RTSCam>("orbit camera").Owner().Euler().y);
    };
    words.Keys["garage.camera.height"] = [](Session&) {
        return fmt::format("{:.2f}", Require<RTSCam>("orbit camera").Owner().Position().y);
    };
    // The camera's parent serves as that point, so the camera must have one.
    words.Keys["garage.camera.distance"] = [](Session&) { // Metres from the point that it turns round.
        const Object& camera = Require<RTSCam>("orbit camera").Owner();
        return fmt::format("{:.2f}", glm::distance(camera.Position(), camera.Parent()->Position()));
    };
});

} // namespace
} // namespace vx::Drive
