/*
 * Sorts keys by time, derives their slopes from points and blends neighbouring keys when
 * evaluated. Smooth starts from Linear's slopes and evens them out at the inner keys.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace vx {

Curve::Curve(std::vector<Key> keys) : mKeys(std::move(keys)) { std::ranges::stable_sort(mKeys, {}, &Key::Time); }

Curve Curve::Linear(const std::vector<Vec2>& points) {
    std::vector<Key> keys(points.size());
    std::ranges::transform(points, keys.begin(), [](Vec2 point) { return Key{point.x, point.y}; });
    Curve curve(std::move(keys));
    for (size_t i = 1; i < curve.mKeys.size(); ++i) {
        Key& from = curve.mKeys[i - 1];
        Key& to = curve.mKeys[i];
        // Keys that share a time get slope 0 instead of a division by zero.
        from.SlopeOut = to.SlopeIn = to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
    }
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (size_t i = 1; i + 1 < curve.mKeys.size(); ++i) {
        // The harmonic mean of the two sides' slopes keeps each stretch monotonic.
        Key& key = curve.mKeys[i];
        const float product = key.SlopeIn * key.SlopeOut;
        // Slopes of 1 and 3 become 1.5. At a peak, a dip or beside a flat stretch the product is
        // not positive, and the key lies flat.
        key.SlopeIn = key.SlopeOut = product > 0 ? 2 * product / (key.SlopeIn + key.SlopeOut) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (mKeys.empty()) {
        return 0;
    }
    // The first key strictly later than the time, so the length below cannot be zero even where
    // keys share a time.
    const auto to = std::ranges::upper_bound(mKeys, time, {}, &Key::Time);
    if (to == mKeys.begin()) {
        return to->Value;
    }
    const auto from = to - 1;
    if (to == mKeys.end()) {
        return from->Value;
    }
    const float length = to->Time - from->Time;
    const float t = (time - from->Time) / length;
    const float rest = 1 - t;
    // From 0 to 10 over a length of 2, with both slopes 5, t = 0.25 gives 1.5625 + 0.9375 = 2.5,
    // which is on the straight line.
    return from->Value + (to->Value - from->Value) * t * t * (3 - 2 * t) +
           length * t * rest * (rest * from->SlopeOut - t * to->SlopeIn);
}

} // namespace vx
