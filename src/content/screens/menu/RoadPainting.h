// A square poster of a road at a time of day, painted in perspective: the road runs to the middle of the picture.
#pragma once

#include "engine/render/Image.h"

namespace vx::screens::RoadPainting {

// The painter's eye, so that models can be rendered into the same view.
inline constexpr float EyeHeight = 1.55f; ///< Metres.
inline constexpr float FieldOfView = 44;  ///< Degrees.

/// Roads and times count as in menu/view/Choices.h.
Image Paint(int road, int time);
/// The colour of the air at the horizon.
Color HazeOf(int time);

} // namespace vx::screens::RoadPainting
