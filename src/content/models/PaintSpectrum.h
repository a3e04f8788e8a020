// The picture that the garage's paint pickers sample. A car's saved paint is a place on it, so it must not change.
#pragma once

#include "engine/render/Texture.h"

namespace vx::PaintSpectrum {

/// Of the picture in pixels, and of a picker in interface units.
inline constexpr Vec2 Size{420, 300};

/// The colour at a thumb position: from the middle, with y up. Hue runs along x, from white at the top through full
/// colour to nearly black, above a strip of greys.
Color At(Vec2 thumb);
TexturePtr Picture();

} // namespace vx::PaintSpectrum
