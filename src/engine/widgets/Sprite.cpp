/*
 * Passes the widget's settings to PaintSprite, and calls the sprite opaque only if its
 * description, both tints, the fill and the slant all allow it.
 */
#include "engine/widgets/Sprite.h"

#include "engine/widgets/SpriteLibrary.h"
#include "engine/widgets/drawing/SpritePainting.h"

namespace vx {

void Sprite::Paint(Painter& painter) const {
    PaintSprite(painter, mSpriteName,
                {LocalRect(), Tint(), FootTint, Fill, mFillAmount, ArcStart, ArcSweep, Slant, Mirrored, KeepsAspect});
}

bool Sprite::IsOpaque() const {
    const SpriteDesc* sprite = SpriteLibrary::Find(mSpriteName);
    return sprite && sprite->IsOpaque && Tint().A >= 1 && FootTint.A >= 1 && Fill == FillMode::eNone && Slant == 0;
}

} // namespace vx
