/*
 * Works out one slope for each point in the constructor, then joins neighbouring points with cubic
 * spans that share the slope where they meet.
 */
#include "content/models/kit/Curve.h"

namespace vx {

Curve::Curve(std::vector<Vec2> points) : mPoints(std::move(points)), mSlopes(mPoints.size()) {
    const auto chord = [this](size_t i) {
        return (mPoints[i + 1].y - mPoints[i].y) / (mPoints[i + 1].x - mPoints[i].x);
    };
    const size_t count = mPoints.size();
    // With fewer than two points there is no chord, and count - 2 would wrap round; a lone point
    // keeps slope 0.
    for (size_t i = 0; count > 1 && i < count; ++i) {
        const float before = chord(i > 0 ? i - 1 : 0);
        const float after = chord(std::min(i, count - 2));
        // The harmonic mean keeps each span monotone.
        mSlopes[i] = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Curve::operator()(float x) const {
    if (mPoints.empty()) {
        return 0;
    }
    if (x <= mPoints.front().x) {
        return mPoints.front().y;
    }
    for (size_t i = 1; i < mPoints.size(); ++i) {
        if (x < mPoints[i].x) {
            const Vec2 a = mPoints[i - 1];
            const Vec2 b = mPoints[i];
            const float span = b.x - a.x;
            const float t = (x - a.x) / span;
            // A smoothstep between the two heights, plus a term that is 0 at both ends and gives
            // the span its slopes there.
            return glm::mix(a.y, b.y, t * t * (3 - 2 * t)) +
                   span * t * (1 - t) * (mSlopes[i - 1] * (1 - t) - mSlopes[i] * t);
        }
    }
    return mPoints.back().y;
}

} // namespace vx
