// Flat convex outlines, for extruding and for cutting. Their points run anticlockwise.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace vx {

using Outline = std::vector<Vec2>;

namespace Outlines {

/// The smallest convex outline around the points.
Outline Around(std::vector<Vec2> points);
Outline Rectangle(Vec2 least, Vec2 most);
Outline Ellipse(Vec2 centre, Vec2 radii, int corners);
/// Replaces each sharp corner by an arc of `steps` edges that starts about `reach` before it.
Outline Rounded(const Outline& outline, float reach, int steps = 2);
/// What lies to the left of the line from a through b.
Outline LeftOf(const Outline& outline, Vec2 a, Vec2 b);
/// With every edge moved inwards.
Outline Inset(const Outline& outline, float distance);
/// A line of some width as one outline for each of its segments, mitred at the joints.
std::vector<Outline> Stroke(const std::vector<Vec2>& path, float width);
/// How far a point lies to the left of the line from a through b.
float Leftness(Vec2 a, Vec2 b, Vec2 point);

} // namespace Outlines
} // namespace vx
