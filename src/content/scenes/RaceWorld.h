// The world of a race scene: road pieces, lighting, camera, drone, and the managers of the road and the traffic.
#pragma once

#include <string_view>

namespace vx {

class Object;

/// The gates, the traffic and the camera.
void AddRaceWorldTemplates();

/// Builds the world of the race scene of that name, for the race that the GameScenario describes. Returns the object
/// that carries the RoadManager and the VehicleManager. Nothing moves until they and the camera are initialised.
Object& BuildRaceWorld(std::string_view sceneName);

} // namespace vx
