#include "engine/widgets/Sprite.h"

#include "engine/widgets/drawing/SpritePainting.h"

namespace vx {

void Sprite::Paint(Painter& painter) const {
    PaintSprite(painter, mSpriteName,
                {LocalRect(), Tint(), FootTint, Fill, mFillAmount, ArcStart, ArcSweep, Slant, Mirrored, KeepsAspect});
}

} // namespace vx
