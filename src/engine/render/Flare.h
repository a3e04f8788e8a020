// The glare of a lamp or of the sun. All flares whose styles share a texture are drawn in one call.
#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Texture.h"

namespace vx {

struct FlareStyle {
    struct Element {
        Rect Uv{0, 0, 1, 1};
        Vec2 Size{0.1f}; ///< In screen heights, at brightness 1.
        float Along = 0; ///< 0 is on the light, 1 the middle of the screen, 2 opposite.
        Color Colour;
        float Whiteness = 0; ///< 1 ignores the flare's colour: a lamp's hot core.
    };

    TexturePtr Atlas;
    std::vector<Element> Elements;
    /// As far away as the sky, lying over the whole picture, and fading while something hides its centre.
    bool IsSun = false;
};

using FlareStylePtr = std::shared_ptr<const FlareStyle>;

class Flare : public Listed<Flare> {
public:
    Flare() = default;
    Flare(FlareStylePtr style, Color colour, float brightness)
        : Style(std::move(style)), Colour(colour), Brightness(brightness) {}

    FlareStylePtr Style;
    Color Colour;
    /// Scales a lamp's size on the screen, which distance does not shrink; scales the sun's strength.
    float Brightness = 1;
    /// Shows only from in front of the object's +z.
    bool IsBeamed = false;
};

} // namespace vx
