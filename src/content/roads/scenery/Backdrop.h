// The far layer: a ring of mountains, mesas or towers that travels with the camera, beyond the fog.
#pragma once

#include <string_view>

namespace vx {

class Object;

void AddBackdrop(std::string_view sceneName, Object& camera);

} // namespace vx
