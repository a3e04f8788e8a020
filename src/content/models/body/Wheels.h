// A wheel of the right side, about the x axis with its hub at the origin.
#pragma once

#include "content/models/body/Design.h"

namespace vx::Wheels {

/// With the rim's dark barrel and the brake disc.
Shape Tyre(const WheelDesign& wheel, Fineness fineness);
/// White, to take the rims' paint.
Shape Rim(const WheelDesign& wheel, Fineness fineness);
/// The brake's caliper, which does not turn.
Shape Caliper(const WheelDesign& wheel);
/// Tyre and rim in few triangles, for traffic.
Shape Simple(const WheelDesign& wheel, Fineness fineness);

} // namespace vx::Wheels
