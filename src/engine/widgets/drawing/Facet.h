// A small convex piece of a widget's picture, which straight cuts can trim.
#pragma once

#include "engine/render/Overlay.h"

#include <array>

namespace vx {

class Facet {
public:
    Facet(std::initializer_list<OverlayVertex> corners);
    /// The top left of `uv` goes to the top left of `where`.
    Facet(Rect where, Rect uv, Color color);

    /// Keeps what lies at least `least` along `direction`.
    void Keep(Vec2 direction, float least);
    void KeepInside(Rect rect);

    std::span<OverlayVertex> Corners() { return {mCorners.data(), mCount}; }

private:
    /// A quad gains at most one corner from each of a fill's two cuts and a clip's four.
    static constexpr size_t MostCorners = 12;

    std::array<OverlayVertex, MostCorners> mCorners;
    size_t mCount = 0;
};

} // namespace vx
