/*
 * Builds and cuts convex outlines in the plane. Nearly everything ends in `Around`, which puts
 * points in anticlockwise order and drops doubled and needless ones, so the other functions can
 * gather points loosely. Because the order is anticlockwise, the inside lies to the left of every
 * edge, and that is what `Inset` relies on when it cuts with `LeftOf`. An outline may come back
 * empty when nothing is left of it.
 */
#include "toolkit/shapes/Outline.h"

#include <algorithm>

namespace vx::Outlines {

namespace {

constexpr float Tiny = 1e-5f;
constexpr float GentleCornerCosine = 0.9f; // Corners gentler than about 25 degrees are round enough.

// From (0, 0) to (2, 0) this is (0, 1). Coinciding points give a zero vector instead of a division
// by zero.
Vec2 LeftNormal(Vec2 a, Vec2 b) { return Vec2{a.y - b.y, b.x - a.x} / std::max(glm::distance(a, b), Tiny); }

} // namespace

float Leftness(Vec2 a, Vec2 b, Vec2 point) { return glm::dot(LeftNormal(a, b), point - a); }

Outline Around(std::vector<Vec2> points) {
    // Walking the points from left to right builds the lower side of the hull, and walking them
    // back builds the upper one.
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    Outline hull;
    for (int chain = 0; chain < 2 && !points.empty(); ++chain) {
        const size_t start = hull.size();
        for (const Vec2& point : points) {
            // Drops the last corner while it doesn't turn left by more than `Tiny`, which also
            // removes points along a straight edge. `start` keeps the second chain from eating
            // into the first.
            while (hull.size() >= start + 2 && Leftness(hull[hull.size() - 2], hull.back(), point) <= Tiny) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The last point of each chain is the first of the other. A single point therefore leaves
        // an empty outline.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Outline Rectangle(Vec2 least, Vec2 most) { return Around({least, {most.x, least.y}, most, {least.x, most.y}}); }

Outline Ellipse(Vec2 centre, Vec2 radii, int corners) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        // The half step centres an edge, not a corner, on the +x axis: four corners lie at 45,
        // 135, 225 and 315 degrees.
        const float angle = 2 * Pi * (float(i) + 0.5f) / float(corners);
        outline.push_back(centre + radii * Vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

Outline Rounded(const Outline& outline, float reach, int steps) {
    if (reach <= 0 || steps < 1) {
        return outline;
    }
    std::vector<Vec2> points;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const Vec2 back = outline[(i + outline.size() - 1) % outline.size()] - corner;
        const Vec2 on = outline[(i + 1) % outline.size()] - corner;
        // `back` and `on` both lead away from the corner, so the negated product is the cosine of
        // the turn: 1 when straight on, 0 at a right angle.
        if (-glm::dot(glm::normalize(back), glm::normalize(on)) > GentleCornerCosine) {
            points.push_back(corner);
            continue;
        }
        // Neighbouring arcs may each use up to half of the edge between them, so they can meet but
        // never cross.
        const Vec2 from = corner + back * std::min(reach / glm::length(back), 0.5f);
        const Vec2 to = corner + on * std::min(reach / glm::length(on), 0.5f);
        // A quadratic curve with the corner as its control point. For the corner (1, -1) of a
        // square of side 2, a reach of 0.2 and two steps give (0.8, -1), (0.95, -0.95) and (1,
        // -0.8).
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            points.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return Around(std::move(points));
}

Outline LeftOf(const Outline& outline, Vec2 a, Vec2 b) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        const float here = Leftness(a, b, from);
        const float there = Leftness(a, b, to);
        if (here >= 0) {
            kept.push_back(from);
        }
        // The edge crosses the line, so the signs differ and the divisor can't be 0. With 1 on the
        // left and -3 on the right, the crossing lies a quarter of the way along.
        if ((here < 0) != (there < 0)) {
            kept.push_back(glm::mix(from, to, here / (here - there)));
        }
    }
    return Around(std::move(kept));
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset = outline;
    // The lines come from the untouched outline while the cuts pile up in `inset`. Short edges can
    // vanish on the way, so the number of corners may fall.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        const Vec2 shift = LeftNormal(a, b) * distance;
        inset = LeftOf(inset, a + shift, b + shift);
    }
    return inset;
}

std::vector<Outline> Stroke(const std::vector<Vec2>& path, float width) {
    constexpr float LongestMitre = 2.5f;
    const auto offsetAt = [&](size_t i) {
        const size_t last = path.size() - 1;
        const Vec2 before = i > 0 ? LeftNormal(path[i - 1], path[i]) : LeftNormal(path[0], path[1]);
        const Vec2 after = i < last ? LeftNormal(path[i], path[i + 1]) : before;
        const Vec2 middle = glm::normalize(before + after);
        // Lengthens the offset at a joint so that the edges keep their distance: by 1.41 at a
        // right angle. The limit takes hold at turns beyond about 133 degrees, where the mitre
        // would grow into a long spike.
        return middle * (width / 2 * std::min(1 / glm::dot(middle, before), LongestMitre));
    };
    std::vector<Outline> segments;
    // Both segments at a joint use the same offset, so they meet without a gap. A path of fewer
    // than two points gives no segments.
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = offsetAt(i - 1);
        const Vec2 to = offsetAt(i);
        segments.push_back(Around({path[i - 1] - from, path[i] - to, path[i] + to, path[i - 1] + from}));
    }
    return segments;
}

} // namespace vx::Outlines
