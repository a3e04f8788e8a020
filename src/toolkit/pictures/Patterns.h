// Repeatable randomness for scenery: the same place always gets the same number.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace vx::Scenery {

/// From 0 to 1.
inline float Hash(int a, int b, uint32_t seed) {
    uint32_t bits = uint32_t(a) * 0x9e3779b1U + uint32_t(b) * 0x85ebca77U + seed * 0xc2b2ae3dU;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
    bits = (bits ^ bits >> 12) * 0x297a2d39U;
    return float((bits ^ bits >> 15) >> 8) / float(1U << 24);
}

/// Smooth bumps from 0 to 1, about one unit wide. They repeat after `period` units.
inline float Noise(Vec2 point, uint32_t seed, glm::ivec2 period = glm::ivec2{1 << 20}) {
    const Vec2 cell = glm::floor(point);
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, point - cell);
    const auto at = [&](int dx, int dy) {
        const glm::ivec2 corner = ((glm::ivec2{cell} + glm::ivec2{dx, dy}) % period + period) % period;
        return Hash(corner.x, corner.y, seed);
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

} // namespace vx::Scenery
