// Shop fronts, posters and signs in one texture. Their words and colours are in assets/scenery/prints.toml.
#pragma once

#include "engine/render/Image.h"

namespace vx::Scenery::Prints {

/// Plain white, for what shares a mesh with prints.
inline constexpr Vec2 Blank{0.94f, 0.94f};

// Each takes any number, and goes round its designs.
Rect Shop(int number);      ///< 2 by 1.
Rect Poster(int number);    ///< 2 by 1.
Rect Direction(int number); ///< 2 by 1.
Rect Neon(int number);      ///< 1 by 4.
Rect Roundel(int number);   ///< A disc.

Image Draw();

} // namespace vx::Scenery::Prints
