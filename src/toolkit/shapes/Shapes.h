// The ways to make a shape from nothing: loft, lathe, extrude, and the solids that come of them.
#pragma once

#include "toolkit/shapes/Outline.h"
#include "toolkit/shapes/Shape.h"

#include <optional>

namespace vx {

/// Sections with equal numbers of points, to be skinned one to the next.
using Sections = std::vector<std::vector<Vec3>>;

struct LoftOptions {
    bool ClosedSections = false; ///< Each section's last point joins its first.
    bool ClosedPath = false;     ///< The last section joins the first.
    bool Capped = false;         ///< Flat faces close the first and the last section.
    /// The places in a section along which the skin keeps an edge, wherever it bends enough to show one.
    std::vector<int> Creases{};
    /// The skin faces away from this point; by default from the middle of its own points.
    std::optional<Vec3> Inside{};
};

namespace Shapes {

/// A smooth skin. Its u is the number of the section, and its v the distance along that section, from 0 to 1.
Shape Loft(const Sections& sections, const LoftOptions& options = {});
/// Turns a profile of (radius, y) about the y axis. It faces outwards where the profile rises.
/// Bends sharper than creaseDegrees keep their edge.
Shape Lathe(const std::vector<Vec2>& profile, int segments, float creaseDegrees = 50);
/// An outline in x and y, given depth along z and centred on z = 0, with bevelled edges at both ends.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);
/// Centred on the origin.
Shape Box(Vec3 size, float bevel = 0);
Shape Ellipsoid(Vec3 radii, int segments = 10);
/// Like an ellipsoid, but fuller towards the corners of its box: a cushion, a mirror's shell.
Shape Pillow(Vec3 size, int segments = 12);
/// A capped pipe along a path.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
/// A rectangle in x and y that faces -z, and shows a whole texture.
Shape Panel(Vec2 size);

} // namespace Shapes
} // namespace vx
