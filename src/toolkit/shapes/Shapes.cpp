/*
 * Makes solids out of flat outlines, profiles and paths. `Lathe` and `Extrude` lay out the faces
 * themselves, and the rest mostly build on them: a box is an extruded rectangle, an ellipsoid a
 * lathed half circle, a pillow a reshaped ellipsoid, and a tube a loft through rings. Faces are
 * given normals or a facing and are not ordered by hand.
 */
#include "toolkit/shapes/Shapes.h"

namespace vx::Shapes {

namespace {

// The normal to the right of the direction of travel: outwards for an anticlockwise outline, and
// away from the axis for a rising profile. The points must differ.
Vec2 ProfileNormal(Vec2 from, Vec2 to) { return glm::normalize(Vec2{to.y - from.y, from.x - to.x}); }

/// Where each corner goes when every edge moves inwards, keeping the number of corners.
Outline Shrunk(const Outline& outline, float distance) {
    Outline shrunk;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = ProfileNormal(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vec2 after = ProfileNormal(outline[i], outline[(i + 1) % outline.size()]);
        // The divisor makes both edges move by the full distance. At a square's corner (1, -1),
        // the normals (0, -1) and (1, 0) and a distance of 0.1 lead to (0.9, -0.9).
        shrunk.push_back(outline[i] - (before + after) * (distance / (1 + glm::dot(before, after))));
    }
    return shrunk;
}

std::vector<Vec3> AtDepth(const Outline& outline, float z) {
    std::vector<Vec3> section;
    for (const Vec2& point : outline) {
        section.emplace_back(point, z);
    }
    return section;
}

} // namespace

Shape Lathe(const std::vector<Vec2>& profile, int segments, float creaseDegrees) {
    const float creaseCosine = std::cos(creaseDegrees * DegreesToRadians);
    // The profile must not be empty, or this unsigned difference wraps round. Neighbouring points
    // must differ, so that each span has a normal.
    const size_t spans = profile.size() - 1;
    Shape shape;
    for (size_t span = 0; span < spans; ++span) {
        const Vec2 own = ProfileNormal(profile[span], profile[span + 1]);
        const auto sharedWith = [&](size_t other) {
            const Vec2 theirs = other < spans ? ProfileNormal(profile[other], profile[other + 1]) : own;
            // Both spans at a gentle bend arrive at the same mean normal, so `Tidy` can join their
            // vertices. With the default of 50 degrees, a bend of 45 is smoothed and one of 90
            // stays sharp.
            return glm::dot(own, theirs) > creaseCosine ? glm::normalize(own + theirs) : own;
        };
        const Vec2 normals[] = {span > 0 ? sharedWith(span - 1) : own, sharedWith(span + 1)};
        const auto corner = [&](int segment, size_t end) {
            // The last segment ends at a turn of 1, not 0, so the texture runs on to its edge
            // instead of back across the strip. The seam therefore keeps two sets of vertices.
            const float turn = float(segment) / float(segments);
            const Vec3 out{std::cos(2 * Pi * turn), 0, std::sin(2 * Pi * turn)};
            return Vertex{.Position = out * profile[span + end].x + Axis::Up * profile[span + end].y,
                          .Normal = out * normals[end].x + Axis::Up * normals[end].y,
                          .Uv = {turn, float(span + end) / float(spans)}};
        };
        for (int i = 0; i < segments; ++i) {
            shape.AddFace({corner(i, 0), corner(i + 1, 0), corner(i + 1, 1), corner(i, 1)});
        }
    }
    return shape.Tidy();
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
    const float half = depth / 2;
    // The rings run from back to front. A depth of 0.5 with a bevel of 0.02 puts them at -0.25,
    // -0.23, 0.23 and 0.25, so the bevel may be at most half the depth.
    Sections rings{AtDepth(outline, bevel - half), AtDepth(outline, half - bevel)};
    if (bevel > 0) {
        // `Shrunk` rather than `Outlines::Inset`, because the rings are joined corner by corner
        // and need equal numbers.
        const Outline face = Shrunk(outline, bevel);
        rings.insert(rings.begin(), AtDepth(face, -half));
        rings.push_back(AtDepth(face, half));
    }
    Shape shape;
    for (size_t ring = 1; ring < rings.size(); ++ring) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const size_t next = (i + 1) % outline.size();
            // Pointing straight sideways is enough for the slanted bevels too, as only the side
            // counts.
            shape.AddFace({rings[ring - 1][i], rings[ring - 1][next], rings[ring][next], rings[ring][i]},
                          Vec3{ProfileNormal(outline[i], outline[next]), 0});
        }
    }
    return shape.AddFace(rings.front(), -Axis::Forward).AddFace(rings.back(), Axis::Forward);
}

Shape Box(Vec3 size, float bevel) {
    const Outline face = Outlines::Rectangle(Vec2{size} * -0.5f, Vec2{size} * 0.5f);
    // Slightly less than the full bevel, so even one of half the depth leaves the two middle rings
    // apart.
    return Extrude(Outlines::Rounded(face, bevel, 1), size.z, bevel * 0.99f);
}

Shape Ellipsoid(Vec3 radii, int segments) {
    const int rings = std::max(segments / 2, 2);
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        // From the bottom pole up to the top one, since a rising profile faces outwards.
        const float angle = Pi * float(ring) / float(rings);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    Shape ball = Lathe(profile, segments);
    for (Vertex& vertex : ball.Vertices) {
        // On a unit ball the position is the exact normal. This has to come before the scaling,
        // which then corrects the normals for the stretch.
        vertex.Normal = vertex.Position;
    }
    return ball.Scale(radii);
}

Shape Pillow(Vec3 size, int segments) {
    Shape pillow = Ellipsoid(Vec3{1}, segments);
    for (Vertex& vertex : pillow.Vertices) { // Onto the surface x⁴ + y⁴ + z⁴ = 1.
        const Vec3 squares = vertex.Position * vertex.Position;
        // Cubes of the coordinates give the direction of the surface's normal, and the added fifth
        // of the position leans it towards the ball's. It must be worked out before the position
        // changes; `Scale` brings it to length 1.
        vertex.Normal = squares * vertex.Position + vertex.Position * 0.2f;
        // Divides by the fourth root of x⁴ + y⁴ + z⁴. The point (1, 0, 0) stays, while the
        // diagonal one moves from 0.577 to 0.760 on each axis.
        vertex.Position /= std::sqrt(glm::length(squares));
    }
    return pillow.Scale(size / 2.0f);
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides) {
    Sections rings;
    Vec3 side = Math::Normalized(Vec3{0.83f, 0.21f, 0.52f}); // Any start that no path runs along.
    for (size_t i = 0; i < path.size(); ++i) {
        // The mean of the directions in and out. At either end one of the two differences is zero,
        // which leaves the other.
        const Vec3 along = Math::Normalized(Math::Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]) +
                                            Math::Normalized(path[i] - path[i > 0 ? i - 1 : 0]));
        // Each ring starts from the previous ring's side and only removes the part along the path,
        // so that rings don't twist against each other.
        side = Math::Normalized(side - along * glm::dot(side, along));
        rings.emplace_back();
        for (const Vec2& point : Outlines::Ellipse(Vec2{0}, Vec2{radius}, sides)) {
            rings.back().push_back(path[i] + side * point.x + glm::cross(along, side) * point.y);
        }
    }
    return Loft(rings, {.ClosedSections = true, .Capped = true});
}

Shape Panel(Vec2 size) {
    std::vector<Vertex> corners;
    for (const Vec2& uv : Outlines::Rectangle(Vec2{0}, Vec2{1})) {
        // v runs downwards, so the top left corner, at uv (0, 1), gets the texture coordinates (0,
        // 0).
        corners.push_back({.Position = Vec3{(uv - 0.5f) * size, 0}, .Normal = -Axis::Forward, .Uv = {uv.x, 1 - uv.y}});
    }
    return Shape().AddFace(corners);
}

} // namespace vx::Shapes
