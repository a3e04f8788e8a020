// Vectors, rotations and the small arithmetic that the whole game shares.
// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.
#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 180.0f / Pi;
inline constexpr Quat NoRotation{1, 0, 0, 0};

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

/// An axis-aligned box.
struct Bounds {
    Vec3 Min{0};
    Vec3 Max{0};

    Vec3 Centre() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
};

/// A rectangle from its corner of least x and y.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    Vec2 Centre() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= X && p.x < X + Width && p.y >= Y && p.y < Y + Height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};
};

namespace Math {

/// Unlike std::clamp, this accepts low > high; the low bound is tested first.
template <class T> constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
/// Blends from a to b, with t held to 0..1.
template <class T> constexpr T Lerp(const T& a, const T& b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Where value lies between a and b, held to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }
/// -1 or +1; the sign of 0 is +1.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
/// The nearest integer, ties to even. Saturates, and gives 0 for NaN.
int RoundToInt(float value);
/// Wraps value into 0..length.
float Wrap(float value, float length);
/// The shortest turn from one angle to another, -180 to 180.
float AngleBetween(float from, float to);
float MoveTowards(float value, float target, float maxStep);
/// A critically damped approach that takes about smoothTime seconds; velocity carries over between calls.
float SmoothDamp(float value, float target, float& velocity, float smoothTime, float deltaTime);
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);

/// Turns about z, then x, then y. Positive pitch (x) looks down.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(float degrees, Vec3 axis);
/// The rotation whose +z is forward and whose +y is nearest to up.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// Along the shorter arc, with t held to 0..1.
Quat Slerp(Quat a, Quat b, float t);

} // namespace Math
} // namespace vx
