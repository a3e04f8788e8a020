// Draws a sprite of the library into a rectangle, for Sprite and for the icons of labels.
#pragma once

#include "engine/widgets/Sprite.h"

namespace vx {

/// The fields mean what Sprite's do.
struct SpritePainting {
    Rect Where{};
    Color Tint{};
    Color FootTint{};
    FillMode Fill = FillMode::eNone;
    float FillAmount = 1;
    float ArcStart = 0;
    float ArcSweep = 360;
    float Slant = 0;
    bool Mirrored = false;
    bool KeepsAspect = true;
};

void PaintSprite(Painter& painter, const std::string& name, const SpritePainting& painting);

} // namespace vx
