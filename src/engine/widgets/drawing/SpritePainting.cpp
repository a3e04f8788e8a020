/*
 * Chooses how a named sprite is drawn and sends its quads through one chain. PaintSprite picks an
 * icon, a sourced texture, or a sliced, whole or stretched stamp, and the chosen method hands a
 * texture, a local rectangle and a UV rectangle to Emit. Emit tints and mirrors the corners, the
 * fill methods cut them, and Finish slants them and passes them to the Painter. Slanting comes
 * last, so fills are cut against the upright rectangle.
 */
#include "engine/widgets/drawing/SpritePainting.h"

#include "engine/widgets/drawing/Painter.h"
#include "engine/widgets/drawing/Stamps.h"

namespace vx {
namespace {

constexpr float LargestSprite = 1536; // Pixels a side; beyond it a sprite is enlarged rather than drawn larger.
constexpr float ExactUpTo = 256;      // Pixels; larger pictures come in steps, so that a resize makes few of them.

Vec2 SizeOf(Rect rect) { return {rect.Width, rect.Height}; }
Vec2 CornerOf(Rect rect) { return {rect.X, rect.Y}; }
Rect RectOf(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

/// The largest rectangle of a shape's proportions that is centred in another.
Rect Contained(Vec2 shape, Rect room) {
    // The smaller ratio wins: a shape of 2 by 1 in a room of 100 by 100 is scaled by 50 to 100 by
    // 50.
    const Vec2 size = shape * std::min(room.Width / shape.x, room.Height / shape.y);
    return RectOf(room.Centre() - size * 0.5f, size);
}

glm::ivec2 PixelSize(Vec2 wanted) {
    const float longest = std::max({wanted.x, wanted.y, 1.0f});
    // Above 256 the longest side goes up to the next eighth of a power of two, so 300 becomes
    // about 304. The other side is scaled alike, which keeps the proportions.
    const float stepped = longest <= ExactUpTo ? longest : std::exp2(std::ceil(std::log2(longest) * 8) / 8);
    return glm::max(glm::round(wanted * (std::min(stepped, LargestSprite) / longest)), 1.0f);
}

// Holds references to the painter and the painting, so both must outlive it.
class SpritePainter {
public:
    SpritePainter(Painter& painter, const SpritePainting& painting) : mPainter(painter), mHow(painting) {}

    void PaintSourced(const TexturePtr& texture) {
        if (texture) {
            Emit(texture, mHow.KeepsAspect ? Contained(texture->Size(), mHow.Where) : mHow.Where, {0, 0, 1, 1});
        }
    }

    void PaintIcon(Glyph glyph) {
        const float em = std::min(mHow.Where.Width, mHow.Where.Height);
        const Stamp& stamp = Stamps::OfGlyph(glyph, em * mPainter.Resolution());
        // Centres the glyph across by its advance and upwards by the font's icon centre, both of
        // them shares of the em.
        const Vec2 pen = mPainter.Snap(mHow.Where.Centre() - Vec2(glyph.Advance / 2, Font::IconCentre()) * em);
        if (stamp.Sheet) {
            const float pixel = 1 / mPainter.Resolution();
            Emit(stamp.Sheet, RectOf(pen + stamp.Corner * pixel, stamp.Size * pixel), stamp.Uv);
        }
    }

    void PaintWhole(const SpriteDesc& sprite) {
        const Rect shown = Contained(sprite.Size, mHow.Where);
        const Vec2 wanted = SizeOf(shown) * mPainter.Resolution();
        const glm::ivec2 pixels = PixelSize(wanted);
        const Stamp& stamp = Stamps::OfSprite(sprite, pixels);
        // When exact, one stamp pixel covers one screen pixel and the corner is snapped, so the
        // picture stays sharp. Otherwise the pixels are stretched to the shown size, since
        // PixelSize may have stepped or capped them.
        const bool isExact = mPainter.IsOnGrid() && std::max(wanted.x, wanted.y) <= ExactUpTo;
        const Vec2 pixel = isExact ? Vec2(1 / mPainter.Resolution()) : SizeOf(shown) / Vec2(pixels);
        // The stamp's size includes its margin, so centring the whole stamp leaves the margin
        // evenly around the shown rectangle.
        const Vec2 corner = shown.Centre() - stamp.Size * pixel * 0.5f;
        Emit(stamp.Sheet, RectOf(isExact ? mPainter.Snap(corner) : corner, stamp.Size * pixel), stamp.Uv);
    }

    void PaintStretched(const SpriteDesc& sprite) {
        const Stamp& stamp = Stamps::OfSprite(sprite, PixelSize(sprite.Size * mPainter.Resolution()));
        // From the centres of the outermost pixels, or the margin would smear inwards.
        const Vec2 inset = SizeOf(stamp.Uv) / stamp.Size * (Stamp::Margin + 0.5f);
        Emit(stamp.Sheet, Snapped(), RectOf(CornerOf(stamp.Uv) + inset, SizeOf(stamp.Uv) - inset * 2.0f));
    }

    void PaintSliced(const SpriteDesc& sprite) {
        const Vec2 low = CornerOf(Snapped());
        const Vec2 size = SizeOf(Snapped());
        // Borders shrink together where the widget is too small for them.
        const Vec2 room = size / glm::max(sprite.Border * 2.0f, 1.0f);
        // A border of 20 in a widget 30 high gives 30 / 40 = 0.75, so the stamp is made at three
        // quarters of its size. Larger widgets stay at 1, and their borders do not grow.
        const float scale = std::min({1.0f, room.x, room.y}) * mPainter.Resolution();
        const Stamp& stamp = Stamps::OfSprite(sprite, PixelSize(sprite.Size * scale));
        const Vec2 inner = stamp.Size - 2 * Stamp::Margin;
        // Whole stamp pixels, so that a cut never runs through one, and at most half of the stamp,
        // so that opposite borders do not overlap.
        const Vec2 border = glm::min(glm::ceil(sprite.Border / sprite.Size * inner), inner * 0.5f);
        const Vec2 shownBorder = glm::min(border / mPainter.Resolution(), size * 0.5f);
        const float margin = Stamp::Margin / mPainter.Resolution();
        // Four lines on each axis bound three cells. The outer lines lie a margin outside the
        // rectangle, to make room for the stamp's own margin.
        const std::array<Vec2, 4> places{low - margin, low + shownBorder, low + size - shownBorder,
                                         low + size + margin};
        const Vec2 cut = (border + Stamp::Margin) / stamp.Size;
        // The same four lines as shares of the stamp, margin included.
        const std::array<Vec2, 4> shares{Vec2(0), cut, 1.0f - cut, Vec2(1)};
        for (size_t row = 0; row < 3; ++row) {
            for (size_t column = 0; column < 3; ++column) {
                if (row == 1 && column == 1 && stamp.IsHollow) {
                    continue;
                }
                const auto cell = [&](const std::array<Vec2, 4>& lines, size_t y) {
                    return Rect{lines[column].x, lines[y].y, lines[column + 1].x - lines[column].x,
                                lines[y + 1].y - lines[y].y};
                };
                // Places run from the bottom up and UV rows from the top down, so the bottom row
                // takes share row 2.
                const Rect share = cell(shares, 2 - row);
                Emit(stamp.Sheet, cell(places, row),
                     RectOf(CornerOf(stamp.Uv) + CornerOf(share) * SizeOf(stamp.Uv), SizeOf(share) * SizeOf(stamp.Uv)));
            }
        }
    }

private:
    /// The rectangle with its edges on pixels, and never thinner than one.
    Rect Snapped() const {
        // Both edges are snapped, rather than one edge and the size, so neighbours that share an
        // edge still meet.
        const Vec2 low = mPainter.Snap(CornerOf(mHow.Where));
        const Vec2 high = mPainter.Snap(CornerOf(mHow.Where) + SizeOf(mHow.Where));
        return RectOf(low, glm::max(high - low, 1 / mPainter.Resolution()));
    }

    void Emit(const TexturePtr& texture, Rect where, Rect uv) {
        if (IsEmpty(where)) {
            return;
        }
        Facet facet(where, uv, mHow.Tint);
        for (OverlayVertex& corner : facet.Corners()) {
            // Measured against the whole rectangle and not this quad, so that the nine slices
            // share one gradient from FootTint at the foot to no change at the top.
            const float height = (corner.Position.y - mHow.Where.Y) / mHow.Where.Height;
            corner.Colour = corner.Colour * Math::Lerp(mHow.FootTint, Colors::White, height);
            // In a rectangle from 10 to 30, x = 12 becomes 28. Fills are cut afterwards, so their
            // direction is not mirrored.
            corner.Position.x = mHow.Mirrored ? 2 * mHow.Where.Centre().x - corner.Position.x : corner.Position.x;
        }
        switch (mHow.Fill) {
        case FillMode::eNone: return Finish(texture, facet);
        case FillMode::eRightwards: return FillAlong(texture, facet, {1, 0});
        case FillMode::eLeftwards: return FillAlong(texture, facet, {-1, 0});
        case FillMode::eUpwards: return FillAlong(texture, facet, {0, 1});
        case FillMode::eDownwards: return FillAlong(texture, facet, {0, -1});
        case FillMode::eClockwise: return FillAround(texture, facet, 1);
        case FillMode::eAnticlockwise: return FillAround(texture, facet, -1);
        }
    }

    void FillAlong(const TexturePtr& texture, Facet facet, Vec2 direction) {
        // A full fill is left uncut, which also spares the margin outside the rectangle.
        if (mHow.FillAmount < 1) {
            // Rightwards at 0.25 over a width of 100 ends 25 left of the centre, and the cut keeps
            // what lies behind that point.
            const Vec2 end = mHow.Where.Centre() + direction * SizeOf(mHow.Where) * (mHow.FillAmount - 0.5f);
            facet.Keep(-direction, glm::dot(-direction, end));
        }
        Finish(texture, facet);
    }

    /// In wedges narrow enough to be convex. `turn` is 1 for clockwise and -1 for the other way.
    void FillAround(const TexturePtr& texture, const Facet& facet, float turn) {
        constexpr float WidestWedge = 90;
        const float sweep = std::min(mHow.ArcSweep, 360.0f) * mHow.FillAmount;
        const auto onwards = [&](float degrees) {
            const float angle = (mHow.ArcStart + degrees * turn) * DegreesToRadians;
            // Angles run clockwise from straight up. The vector stands at right angles to the ray
            // and points the way the sweep goes: clockwise at 0 degrees it is (1, 0), which keeps
            // the right half.
            return Vec2(std::cos(angle), -std::sin(angle)) * turn;
        };
        // A sweep of 200 makes wedges of 0 to 90, 90 to 180 and 180 to 200.
        for (int index = 0; float(index) * WidestWedge < sweep; ++index) {
            const float from = float(index) * WidestWedge;
            Facet wedge = facet;
            for (const Vec2& inwards : {onwards(from), -onwards(std::min(from + WidestWedge, sweep))}) {
                wedge.Keep(inwards, glm::dot(inwards, mHow.Where.Centre()));
            }
            Finish(texture, wedge);
        }
    }

    void Finish(const TexturePtr& texture, Facet facet) {
        for (OverlayVertex& corner : facet.Corners()) {
            // With a slant of 0.2, a corner 10 above the centre moves 2 to the right, and one 10
            // below moves 2 to the left.
            corner.Position.x += (corner.Position.y - mHow.Where.Centre().y) * mHow.Slant;
        }
        mPainter.Add(texture, facet);
    }

    Painter& mPainter;
    const SpritePainting& mHow;
};

} // namespace

void PaintSprite(Painter& painter, const std::string& name, const SpritePainting& painting) {
    const SpriteDesc* sprite = SpriteLibrary::Find(name);
    const bool isUnfilled = painting.Fill != FillMode::eNone && painting.FillAmount <= 0;
    if (!sprite || isUnfilled || IsEmpty(painting.Where) || painting.Tint.A <= 0) {
        return;
    }
    SpritePainter spritePainter(painter, painting);
    // The first match wins, so a sprite with a border is sliced even where KeepsAspect is set, and
    // Stretches overrides KeepsAspect for the rest.
    if (sprite->Icon) {
        spritePainter.PaintIcon(*sprite->Icon);
    } else if (sprite->Source) {
        spritePainter.PaintSourced(sprite->Source());
    } else if (sprite->Border != Vec2{0}) {
        spritePainter.PaintSliced(*sprite);
    } else if (painting.KeepsAspect && !sprite->Stretches) {
        spritePainter.PaintWhole(*sprite);
    } else {
        spritePainter.PaintStretched(*sprite);
    }
}

} // namespace vx
