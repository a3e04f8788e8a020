// Glyphs and sprites as pixels, made at the size at which they are shown and then kept. Glyphs and white sprites share
// one texture.
#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/widgets/SpriteLibrary.h"

namespace vx {

/// A picture in a texture, with a clear margin that softens its edges when it is turned.
struct Stamp {
    static constexpr float Margin = 1; ///< Pixels.

    TexturePtr Sheet; ///< Null when there is nothing to draw.
    Rect Uv;          ///< With the margin.
    Vec2 Size{0};     ///< Pixels, with the margin.
    Vec2 Corner{0};   ///< For a glyph: pixels from the pen to the bottom left corner.
    /// For a sprite: its middle is clear, so a frame need not cover what it surrounds.
    bool IsHollow = false;
};

/// Each result holds until the next call.
namespace Stamps {

inline constexpr int Phases = 3; ///< Places within a pixel at which a glyph may start.

const Stamp& OfGlyph(Glyph glyph, float pixelsPerEm, int phase = 0, float grow = 0);
/// At the size in pixels given, which is without the margin.
const Stamp& OfSprite(const SpriteDesc& sprite, glm::ivec2 size);

} // namespace Stamps
} // namespace vx
