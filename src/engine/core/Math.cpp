/*
 * Does the scalar and rotation arithmetic without keeping any state between calls. AroundAxis and
 * LookRotation pass directions through Normalized, whose zero result stands for "no direction" and
 * is what LookRotation tests before it builds its axes. FromEuler and ToEuler share one turn order
 * and must change together, and AngleBetween relies on the range that Wrap returns.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace vx::Math {

int RoundToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    using Limits = std::numeric_limits<int>;
    // Clamped as double because float cannot hold the largest int: 2147483647 would round up to
    // 2147483648, which does not fit the cast.
    return int(Clamp(double(std::nearbyint(value)), double(Limits::min()), double(Limits::max())));
}

// A value just below 0 can round up to length itself: -1e-9 with length 360 gives 360, so the
// upper end can occur.
float Wrap(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0.0f, length); }

float AngleBetween(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float value, float target, float maxStep) {
    return std::abs(target - value) <= maxStep ? target : value + Sign(target - value) * maxStep;
}

float SmoothDamp(float value, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float gap = value - target;
    const float drift = (velocity + stiffness * gap) * deltaTime;
    const float next = target + (gap + drift) * decay;
    velocity = (velocity - stiffness * drift) * decay;
    // A fast approach can carry past the target within one step; it then ends there at rest, so it
    // never swings back.
    if (gap * (next - target) < 0) {
        velocity = 0;
        return target;
    }
    return next;
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3{0};
}

Quat AroundAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * DegreesToRadians, Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
    const Vec3 half = degrees * (DegreesToRadians * 0.5f);
    return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quat(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0];
    const Vec3 up = axes[1];
    const Vec3 forward = axes[2];
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);

    Vec3 angles{std::atan2(-forward.y, level), 0, 0};
    // Near the vertical both arguments of the yaw's atan2 are close to 0, and their ratio would be
    // noise.
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        angles.z = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn; yaw takes all of it.
        angles.y = std::atan2(-right.z, right.x);
    }
    // Rounding noise just below 0 must not read as a full turn.
    const auto positive = [](float degrees) { return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f); };
    angles *= RadiansToDegrees;
    return {positive(angles.x), positive(angles.y), positive(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) {
        return NoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{0}) {
        x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? Axis::Forward * -z.y : Axis::Up, z));
    }
    return glm::quat_cast(Mat3{x, glm::cross(z, x), z});
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

} // namespace vx::Math
