/*
 * Skins a grid of points with triangles that carry smooth normals. `Loft` has a `Lofter` lay down
 * one ring of vertices for each section and join neighbouring rings, and then settles which side
 * is out by looking at the finished skin. Only normals decide the front here; the order of corners
 * within a triangle is left to `Shape::Tidy`. Caps come last, because they find their own facing
 * and must not be flipped with the skin.
 */
#include "toolkit/shapes/Shapes.h"

#include <algorithm>

namespace vx::Shapes {

namespace {

// A crease fades in between these bends, so that one line can melt into a smooth panel.
constexpr float SmoothCosine = 0.994f;
// As angles, these are bends of about 6 and 13 degrees. A bend with a cosine of 0.9845 lies midway
// and gets half a crease.
constexpr float CreasedCosine = 0.975f;

/// The direction of the parabola through three points, at the middle one.
Vec3 Tangent(Vec3 before, Vec3 after) {
    // The arguments are the steps into and out of the middle point, not positions. Each is
    // weighted by the other's length, so the shorter step counts for more: steps (1, 0, 0) and (0,
    // 2, 0) give the direction (2, 1, 0).
    const float lengthBefore = glm::length(before);
    const float lengthAfter = glm::length(after);
    // A step has no length at the end of an open row or where points coincide. The ratio below
    // would then divide by zero, while the plain sum still gives the direction of the other step.
    if (std::min(lengthBefore, lengthAfter) < 1e-6f) {
        return Math::Normalized(before + after);
    }
    return glm::normalize(before * (lengthAfter / lengthBefore) + after * (lengthBefore / lengthAfter));
}

// Keeps references to the sections and options, so it must not outlive them. There must be at
// least one section, and the first one sets the number of points for all.
class Lofter {
public:
    Lofter(const Sections& sections, const LoftOptions& options)
        : mSections(sections), mOptions(options), mCount(int(sections.size())), mPoints(int(sections[0].size())) {}

    Shape Skin() const {
        Shape skin;
        const int spans = mOptions.ClosedSections ? mPoints : mPoints - 1;
        // A closed path repeats its first section as an extra ring, so that u runs on to the
        // number of sections instead of jumping back to 0 within the last strip.
        const int rings = mOptions.ClosedPath ? mCount + 1 : mCount;
        for (int section = 0; section < rings; ++section) {
            AddRing(skin, section, spans);
        }
        // Each span owns two vertices in a ring, which lets its two sides differ at a crease.
        // Three open sections of four points have 3 spans, a stride of 6 and 18 vertices; `a` then
        // runs from 0 to 10 and makes 6 quads.
        const auto stride = uint32_t(2 * spans);
        for (uint32_t a = 0; a + stride < skin.Vertices.size(); a += 2) {
            skin.Indices.insert(skin.Indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
        }
        return skin;
    }

private:
    Vec3 At(int section, int point) const {
        // Neighbours are asked for one step beyond either end. Closed directions wrap round; open
        // ones repeat the end point, which gives `Tangent` its step without length.
        section = mOptions.ClosedPath ? (section + mCount) % mCount : std::clamp(section, 0, mCount - 1);
        point = mOptions.ClosedSections ? (point + mPoints) % mPoints : std::clamp(point, 0, mPoints - 1);
        return mSections[size_t(section)][size_t(point)];
    }

    /// The normal at a point, as the span after it or the one before it sees it.
    Vec3 Normal(int section, int point, bool spanAfter) const {
        const Vec3 here = At(section, point);
        const Vec3 before = here - At(section, point - 1);
        const Vec3 after = At(section, point + 1) - here;
        Vec3 across = Tangent(before, after);
        // In a closed section the last span ends at point number `mPoints`, which is point 0
        // again, hence the remainder.
        if (std::ranges::count(mOptions.Creases, point % mPoints) > 0) {
            const float bend = glm::dot(Math::Normalized(before), Math::Normalized(after));
            across = glm::mix(across, Math::Normalized(spanAfter ? after : before),
                              Math::InverseLerp(SmoothCosine, CreasedCosine, bend));
        }
        Vec3 along = Tangent(here - At(section - 1, point), At(section + 1, point) - here);
        // Where neighbouring sections share one point there is no step along the path, and the
        // cross product below would vanish.
        if (along == Vec3{0}) { // A pole takes its direction from the next point.
            const int neighbour = spanAfter ? point + 1 : point - 1;
            along = At(section + 1, neighbour) - At(section - 1, neighbour);
        }
        return Math::Normalized(glm::cross(across, Math::Normalized(along)));
    }

    void AddRing(Shape& skin, int section, int spans) const {
        // v follows the length along the section, so a texture doesn't stretch where points lie
        // far apart.
        std::vector<float> distances{0};
        for (int point = 0; point < spans; ++point) {
            distances.push_back(distances.back() + glm::distance(At(section, point), At(section, point + 1)));
        }
        // A section shrunk to a single point has no length; its v stays 0 rather than becoming a
        // division by zero.
        const float length = std::max(distances.back(), 1e-6f);
        for (int span = 0; span < spans; ++span) {
            for (int point : {span, span + 1}) {
                skin.Vertices.push_back({.Position = At(section, point),
                                         .Normal = Normal(section, point, point == span),
                                         .Uv = {float(section), distances[size_t(point)] / length}});
            }
        }
    }

    const Sections& mSections;
    const LoftOptions& mOptions;
    int mCount;
    int mPoints;
};

Vec3 Middle(const std::vector<Vec3>& points) {
    Vec3 sum{0};
    for (const Vec3& point : points) {
        sum += point;
    }
    return sum / float(points.size());
}

} // namespace

Shape Loft(const Sections& sections, const LoftOptions& options) {
    Shape skin = Lofter(sections, options).Skin();
    std::vector<Vec3> middles;
    for (const std::vector<Vec3>& section : sections) {
        middles.push_back(Middle(section));
    }
    const Vec3 inside = options.Inside.value_or(Middle(middles));
    float outwardness = 0;
    for (const Vertex& vertex : skin.Vertices) {
        // A bent pipe's overall middle can lie outside the pipe, so each ring is measured from the
        // middle of its own section. The remainder takes the extra ring of a closed path back to
        // section 0.
        const bool isPipe = options.ClosedSections && !options.Inside;
        const Vec3 core = isPipe ? middles[size_t(vertex.Uv.x) % middles.size()] : inside;
        outwardness += glm::dot(vertex.Normal, vertex.Position - core);
    }
    // The sum over all vertices decides, so a few that lean the wrong way in a hollow don't
    // matter.
    if (outwardness < 0) {
        skin.Flip();
    }
    if (options.Capped) {
        // Each cap faces away from the neighbouring section, so capping needs at least two
        // sections, and end sections that are flat and convex.
        skin.AddFace(sections.front(), middles[0] - middles[1]);
        skin.AddFace(sections.back(), middles.back() - middles[middles.size() - 2]);
    }
    return skin;
}

} // namespace vx::Shapes
