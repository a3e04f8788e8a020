// The tiled textures of the road and the land. They are nearly white: the vertices bring the colour.
#pragma once

#include "engine/render/Image.h"

namespace vx::Scenery::Grain {

inline constexpr float LaneWidth = 3.3f;
/// Metres across and along the road that one tile of asphalt covers.
inline constexpr Vec2 AsphaltTile{15, 25};

/// Chippings, wheel tracks and drips of oil.
Image Asphalt();
Image Ground();

} // namespace vx::Scenery::Grain
