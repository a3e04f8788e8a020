// A wheel of the right side, about the x axis with its hub at the origin.
#pragma once

#include "toolkit/body/Design.h"

namespace vx::Wheels {

/// With the rim's dark barrel and the brake disc.
Shape Tyre(const WheelDesign& wheel, Fineness fineness);
/// White, to take the rims' paint.
Shape Rim(const WheelDesign& wheel, Fineness fineness);
/// The brake's caliper, which does not turn.
Shape Caliper(const WheelDesign& wheel);
/// Tyre and rim in few triangles, for traffic. A far wheel has a rear face where `ends.x` is not 0 and a front face
/// where `ends.y` is not 0; none is needed between the axles of a lorry.
Shape Simple(const WheelDesign& wheel, Fineness fineness, Vec2 ends = Vec2{1});

} // namespace vx::Wheels
