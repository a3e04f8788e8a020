/*
 * Draws the effect sprites by formula into a single row of square cells and tells where each cell
 * lies. A shape's number is its place in the row, for the drawing and the lookup alike, so both
 * follow when the enum changes. A shape without a case of its own gets the cloudy default.
 */
#include "toolkit/effects/EffectSprites.h"

#include <glm/gtc/noise.hpp>

namespace vx::EffectSprites {
namespace {

constexpr int Side = 128;
constexpr int Count = int(Shape::eCount);

/// 1 up to `from`, and 0 from `to` on.
float Within(float from, float to, float x) { return 1 - glm::smoothstep(from, to, x); }

/// The point runs from -1 to 1; every shape is clear at the edge of its cell.
Color ColourAt(Shape shape, Vec2 point) {
    const float radius = glm::length(point);
    const float angle = std::atan2(point.y, point.x);
    const float fade = std::max(1 - radius, 0.0f);
    const auto white = [](float alpha) { return Colors::White.WithAlpha(alpha); };
    switch (shape) {
    case Shape::eGlow: return white(fade * fade / (1 + 5 * radius * radius));
    case Shape::eCore: return white(Within(0.15f, 0.98f, radius));
    case Shape::eRays: {
        // The first term gives six narrow rays, the second fourteen softer ones at half strength.
        const float rays = std::pow(std::abs(std::cos(angle * 3 + 0.4f)), 24.0f) +
                           0.5f * std::pow(std::abs(std::sin(angle * 7)), 10.0f);
        return white(fade * fade * (rays * 0.75f + fade * fade * 0.25f));
    }
    case Shape::eRing: return white(Within(0, 0.13f, std::abs(radius - 0.84f)) + 0.15f * Within(0.8f, 0.9f, radius));
    case Shape::eHexagon: {
        // Folding the angle into one sixth of a turn gives the distance towards the nearest side.
        // The corners reach 0.84 / cos(30°), about 0.97, just inside the cell.
        const float edge = radius * std::cos(Math::Wrap(angle, Pi / 3) - Pi / 6);
        return white(Within(0.7f, 0.84f, edge) * (0.6f + 0.4f * edge));
    }
    default: {
        const float billow = glm::perlin(point * 2.1f + 7.0f) * 0.65f + glm::perlin(point * 5.3f) * 0.35f;
        return white(Within(0.35f, 0.8f, radius - billow * 0.35f) * Within(0.85f, 0.98f, radius))
            .Shaded(0.85f + 0.3f * billow);
    }
    }
}

} // namespace

const TexturePtr& Atlas() {
    static const TexturePtr atlas = Texture::Lazy([] {
        return Image::Generate(Side * Count, Side, [](Vec2 uv) {
            // At uv.x * Count = 2.25 this draws shape 2 at x = -0.5.
            return ColourAt(Shape(int(uv.x * Count)), Vec2{glm::fract(uv.x * Count), uv.y} * 2.0f - 1.0f);
        });
    });
    return atlas;
}

Rect UvOf(Shape shape) { return {float(shape) / Count, 0, 1.0f / Count, 1}; }

} // namespace vx::EffectSprites
