// The walls of all buildings in one texture: a column for each style, which repeats upwards.
#pragma once

#include "engine/render/Image.h"

namespace vx::Scenery::Facades {

enum Style { ePlaster, eBrick, eBalconies, eRibbon, ePiers, eBlueGlass, eGreenGlass, eWorks, eStyleCount };

inline constexpr int Bays = 8; ///< Windows across a column.
inline constexpr int Floors = 8;

/// That many windows of a style. The shift picks which, so that no two houses have the same lights on.
Rect Windows(Style style, int bays, int floors, int shift);

Image Walls();
/// The lit windows alone.
Image Lights();

} // namespace vx::Scenery::Facades
