// A smooth function through a few points, which never overshoots them: a belt line, a hill's profile.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace vx {

class Curve {
public:
    Curve() = default;
    /// The points' x must rise.
    explicit Curve(std::vector<Vec2> points);

    /// Level beyond the ends; 0 for a curve without points.
    float operator()(float x) const;

private:
    std::vector<Vec2> mPoints;
    std::vector<float> mSlopes;
};

} // namespace vx
