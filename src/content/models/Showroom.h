// The studio in which the garage shows a car, and the small pictures of cars taken in its light.
#pragma once

#include "engine/render/Texture.h"

#include <string_view>

namespace vx {

class Object;

namespace Showroom {

/// Where the car stands. Cameras may go all round it, up to 11 m away.
inline constexpr Vec3 Centre{0.5f, 0, 0};
inline constexpr Vec2 ThumbnailSize{384, 192};

/// Builds the room into the current scene and sets its lighting. It adds no camera. The floor is see-through, for a
/// reflection twin to show below it.
Object& Build();
/// What paint mirrors there.
TexturePtr Cubemap();
/// A car from its front quarter on a clear background, rendered when it is first drawn.
TexturePtr Thumbnail(std::string_view carKey, Color body, Color rims, Vec2 pixels = ThumbnailSize);

} // namespace Showroom
} // namespace vx
