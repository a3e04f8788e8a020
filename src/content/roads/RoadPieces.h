// Builds a race scene's road pieces as the game needs them: ground, barriers, tunnel zones and reflection boxes.
#pragma once

#include <string_view>

namespace vx {

class Object;
class TimeOfDayManager;

/// Adds one of each piece of the scene's road, and the online dummy, for the road manager to find by name.
void AddRoadPieces(Object& parent, std::string_view sceneName, TimeOfDayManager& lighting);

} // namespace vx
