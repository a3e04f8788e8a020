// A value that depends on a parameter, through keys. Outside the keys it keeps the nearest one's value.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace vx {

class Curve {
public:
    /// Between two keys the curve is the cubic with their values and slopes.
    struct Key {
        float Time = 0;
        float Value = 0;
        float SlopeIn = 0;
        float SlopeOut = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    /// Straight lines between (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    /// A smooth line through (time, value) points that never overshoots them.
    static Curve Smooth(const std::vector<Vec2>& points);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// In order of time.
    const std::vector<Key>& Keys() const { return mKeys; }

private:
    std::vector<Key> mKeys;
};

} // namespace vx
