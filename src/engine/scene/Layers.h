// The 32 layers that sort objects for cameras, lights and rays.
#pragma once

#include <cstdint>
#include <string_view>

namespace vx {

using LayerMask = uint32_t;

namespace Layers {
inline constexpr int Count = 32;
inline constexpr int Default = 0;       ///< "Default"
inline constexpr int IgnoreRaycast = 2; ///< "Ignore Raycast"
inline constexpr int Interface = 5;     ///< "UI"

constexpr LayerMask Mask(int layer) { return LayerMask{1} << layer; }
inline constexpr LayerMask All = ~LayerMask{0};
/// What a ray sees unless it is told otherwise.
inline constexpr LayerMask Solid = All & ~Mask(IgnoreRaycast);

/// The layer of that name. A new name takes the next free layer, and keeps it for the life of the process.
int ByName(std::string_view name);
} // namespace Layers

} // namespace vx
