// Cuts outlines out of curved skins, so that windows, lamps and grilles follow a surface exactly.
#pragma once

#include "toolkit/shapes/Outline.h"
#include "toolkit/shapes/Shape.h"

#include <array>
#include <functional>
#include <optional>

namespace vx {

/// Lays a skin flat: where each vertex lies in the plane in which outlines are drawn.
using Chart = std::function<Vec2(const Vertex&)>;

struct Cutout {
    Shape Piece;
    std::vector<std::array<Vertex, 2>> Border; ///< The piece's edges along the outline.

    /// The walls that join the border to its copy at an offset, facing the piece's middle.
    Shape Walls(Vec3 offset) const;
};

namespace Cutting {

/// A copy of what lies inside the outline.
Cutout Copy(const Shape& skin, const Chart& chart, const Outline& outline);
/// Takes what lies inside the outline out of the skin.
Cutout Remove(Shape& skin, const Chart& chart, const Outline& outline);
/// The skin's point at a place on the chart; none off the skin.
std::optional<Vertex> Locate(const Shape& skin, const Chart& chart, Vec2 place);

/// Charts that look along an axis.
Vec2 FromSide(const Vertex& vertex);  ///< (z, y)
Vec2 FromAbove(const Vertex& vertex); ///< (x, z)
Vec2 FromEnd(const Vertex& vertex);   ///< (x, y)

} // namespace Cutting
} // namespace vx
