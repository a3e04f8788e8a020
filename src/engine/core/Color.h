// A colour as the screen shows it (sRGB), each channel from 0 to 1, with straight alpha.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace vx {

// No operation clamps, so a result may leave 0 to 1. A negative difference survives, so a + (b -
// a) * t blends two colours, alpha included.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 255, 128 and 0, so R is 1, G about 0.502 and B 0. Bits above the lowest
        // 24 are ignored.
        return Bytes(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)).WithAlpha(alpha);
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// Brighter or darker; alpha stays.
    constexpr Color Shaded(float factor) const { return {R * factor, G * factor, B * factor, A}; }
    constexpr Vec3 Rgb() const { return {R, G, B}; }
    constexpr Vec4 Rgba() const { return {R, G, B, A}; }

    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    // Scales alpha too, unlike Shaded.
    constexpr Color operator*(float k) const { return {R * k, G * k, B * k, A * k}; }
    // Compares floats exactly, so a computed colour may differ from a constant that looks the
    // same.
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
} // namespace Colors

} // namespace vx
