/*
 * Draws the texture as one quad or, with round corners or a slant, as triangles from the centre to
 * the rim with a fading edge around them. Fit settles how large the whole texture is laid and how
 * much of it is shown; vertex then turns offsets from the centre into positions and texture
 * coordinates.
 */
#include "engine/widgets/Picture.h"

#include "engine/widgets/drawing/Painter.h"

namespace vx {
namespace {

struct RimPoint {
    Vec2 Position; ///< From the centre.
    Vec2 Outwards;
};

/// Anticlockwise round a rectangle with rounded corners.
std::vector<RimPoint> Rim(Vec2 half, float radius, float pixelsPerUnit) {
    constexpr std::array<Vec2, 4> Corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    // Larger corners get more steps: 6 for a radius of 16 pixels, 15 for one of 100.
    const int steps = Math::Clamp(int(std::sqrt(radius * pixelsPerUnit) * 1.5f), 1, 16);
    std::vector<RimPoint> rim;
    for (size_t corner = 0; corner < Corners.size(); ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // Corner 0 turns from 0 to 90 degrees and corner 1 on to 180, which is why Corners has
            // this order. Both ends are kept, and the straight sides join them.
            const float angle = (float(corner) + float(step) / float(steps)) * Pi / 2;
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            rim.push_back({Corners[corner] * (half - radius) + outwards * radius, outwards});
        }
    }
    return rim;
}

} // namespace

void Picture::Paint(Painter& painter) const {
    if (!mTexture || IsEmpty(LocalRect())) {
        return;
    }
    // The whole texture would cover `laid`; of that, the outline shows `shown`.
    Vec2 shown = Size();
    Vec2 laid{Width() + std::abs(Slant) * Height(), Height()};
    if (Fit != PictureFit::eStretch) {
        const Vec2 pixels = glm::max(mTexture->Size(), 1);
        const Vec2 scales = laid / pixels;
        // Without a slant, a texture of 200 by 100 in a widget of 100 by 100 is laid 200 by 100 to
        // crop, and 100 by 50 to show it whole.
        laid = pixels * (Fit == PictureFit::eCrop ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
        shown = glm::min(shown, laid);
    }
    const auto vertex = [&](Vec2 fromCentre, float opacity) {
        // Sheared before uv is computed, so that the picture does not lean with the outline.
        fromCentre.x += fromCentre.y * Slant;
        const Vec2 uv = 0.5f + fromCentre / laid * Vec2(Mirrored ? -1 : 1, -1);
        return OverlayVertex{LocalRect().Centre() + fromCentre, uv, Tint().WithAlpha(Tint().A * opacity)};
    };
    const Vec2 half = shown * 0.5f;
    if (CornerRadius <= 0 && Slant == 0) {
        painter.Add(mTexture,
                    {vertex(-half, 1), vertex({half.x, -half.y}, 1), vertex(half, 1), vertex({-half.x, half.y}, 1)});
        return;
    }
    // A fringe of one pixel smooths the outline.
    const float pixel = 1 / painter.Resolution();
    const float radius = std::min({std::max(CornerRadius, pixel), half.x, half.y});
    const std::vector<RimPoint> rim = Rim(half, radius, painter.Resolution());
    const auto inner = [&](const RimPoint& point) { return vertex(point.Position - point.Outwards * pixel * 0.5f, 1); };
    const auto outer = [&](const RimPoint& point) { return vertex(point.Position + point.Outwards * pixel * 0.5f, 0); };
    for (size_t i = 0; i < rim.size(); ++i) {
        const RimPoint& next = rim[(i + 1) % rim.size()];
        // A fan from the centre works because the outline is convex.
        painter.Add(mTexture, {vertex(Vec2{0}, 1), inner(rim[i]), inner(next)});
        painter.Add(mTexture, {inner(rim[i]), outer(rim[i]), outer(next), inner(next)});
    }
}

} // namespace vx
