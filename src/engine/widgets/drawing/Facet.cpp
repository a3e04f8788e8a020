/*
 * Trims a convex polygon with straight cuts, blending position, UV and colour wherever an edge
 * crosses the line. KeepInside is four such cuts in a row. Corners live in a fixed array, so
 * cutting allocates nothing.
 */
#include "engine/widgets/drawing/Facet.h"

#include <algorithm>
#include <utility>

namespace vx {

Facet::Facet(std::initializer_list<OverlayVertex> corners) : mCount(std::min(corners.size(), MostCorners)) {
    std::copy_n(corners.begin(), mCount, mCorners.begin());
}

Facet::Facet(Rect where, Rect uv, Color color)
    : Facet({{{where.X, where.Y}, {uv.X, uv.Y + uv.Height}, color},
             {{where.X + where.Width, where.Y}, {uv.X + uv.Width, uv.Y + uv.Height}, color},
             {{where.X + where.Width, where.Y + where.Height}, {uv.X + uv.Width, uv.Y}, color},
             {{where.X, where.Y + where.Height}, {uv.X, uv.Y}, color}}) {}

void Facet::Keep(Vec2 direction, float least) {
    const auto margin = [&](const OverlayVertex& corner) { return glm::dot(corner.Position, direction) - least; };
    if (std::ranges::all_of(Corners(), [&](const OverlayVertex& corner) { return margin(corner) >= 0; })) {
        return;
    }
    const auto before = mCorners;
    const size_t count = std::exchange(mCount, 0);
    // One pass can add two corners, so it runs only while there is room for both.
    for (size_t i = 0; i < count && mCount + 2 <= MostCorners; ++i) {
        const OverlayVertex& a = before[i];
        const OverlayVertex& b = before[(i + 1) % count];
        if (margin(a) >= 0) {
            mCorners[mCount++] = a;
        }
        if ((margin(a) >= 0) != (margin(b) >= 0)) {
            // Margins of 3 and -1 give t = 0.75, where the margin is 0. The two lie on different
            // sides, so the divisor is never zero.
            const float t = margin(a) / (margin(a) - margin(b));
            mCorners[mCount++] = {Math::Lerp(a.Position, b.Position, t), Math::Lerp(a.Uv, b.Uv, t),
                                  Math::Lerp(a.Colour, b.Colour, t)};
        }
    }
}

void Facet::KeepInside(Rect rect) {
    Keep({1, 0}, rect.X);
    Keep({0, 1}, rect.Y);
    // An upper limit is a lower one turned round: x <= 10 becomes -x >= -10.
    Keep({-1, 0}, -(rect.X + rect.Width));
    Keep({0, -1}, -(rect.Y + rect.Height));
}

} // namespace vx
