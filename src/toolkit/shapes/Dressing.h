// Finishing steps for shapes: baked shade, and copies strewn over an area.
#pragma once

#include "toolkit/shapes/Shape.h"

#include <functional>

namespace vx {

class RandomStream;

struct ScatterOptions {
    Rect Area{}; ///< In x and z.
    int Count = 0;
    Vec2 Sizes{1};                                   ///< The least and the greatest scale.
    float ShadeSpread = 0;                           ///< Each copy is up to this fraction darker or lighter.
    std::function<float(float x, float z)> Ground{}; ///< Level at 0 without one.
};

namespace Dressing {

/// Multiplies the vertex colours by `darkest` at the height `low` and below, fading to no change at `high`.
Shape& BakeShade(Shape& shape, float low, float high, float darkest);
/// Copies of an item, each turned about y at random.
Shape Scatter(const Shape& item, const ScatterOptions& options, RandomStream& random);

} // namespace Dressing
} // namespace vx
