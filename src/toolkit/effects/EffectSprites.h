// The one white texture that flares and particles are cut from.
#pragma once

#include "engine/render/Texture.h"

namespace vx::EffectSprites {

enum class Shape { eGlow, eCore, eRays, eRing, eHexagon, ePuff, eCount };

const TexturePtr& Atlas();
Rect UvOf(Shape shape);

} // namespace vx::EffectSprites
