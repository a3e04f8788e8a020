// The tiling noise that clouds and waves are made of.
#pragma once

#include "engine/render/Image.h"

namespace vx::Gl {

/// Red is billowing noise, green how much of it faces the light, and blue a finer ripple.
Image MakeNoise();

} // namespace vx::Gl
