/*
 * Lays the text out on demand and paints it glyph by glyph, with an icon before or after it.
 * Setters that affect the layout just clear mIsLaidOut; what measures or paints the text asks
 * Layout, which fits it again when needed. Line widths, glyph positions and icon sizes are in ems
 * and are multiplied by FontSize; y grows upwards.
 */
#include "engine/widgets/Label.h"

#include "engine/text/Markup.h"
#include "engine/widgets/drawing/Painter.h"
#include "engine/widgets/drawing/SpritePainting.h"
#include "engine/widgets/drawing/Stamps.h"

namespace vx {
namespace {

constexpr float IconGap = 0.28f; // Ems.
constexpr float ShadowOpacity = 0.55f;
constexpr float LargestPhasedText = 48; // Pixels to the em; above it, half a pixel of uneven spacing does not show.

} // namespace

void Label::SetText(std::string_view text) {
    if (text != mText) {
        mText = text;
        mIsLaidOut = false;
    }
}

std::string Label::PlainText() const { return mReadsMarkup ? Markup::Strip(mText) : mText; }

void Label::SetReadsMarkup(bool reads) {
    mReadsMarkup = reads;
    mIsLaidOut = false;
}

void Label::SetStyle(const TextStyle& style) {
    mStyle = style;
    SetTint(style.Tint);
    mIsLaidOut = false;
}

void Label::SetIcon(LabelIcon icon) {
    mIcon = std::move(icon);
    mIsLaidOut = false;
}

const TextLayout& Label::Layout() const {
    // The icon's room is passed in ems, since the font size is not known until Fit has chosen it.
    // IconRoom must not call Layout, which would return the old one here.
    if (!std::exchange(mIsLaidOut, true)) {
        mLayout = TextLayout::Fit(mText, mStyle, {Size(), IconRoom(), mReadsMarkup});
    }
    return mLayout;
}

float Label::IconWidth() const {
    const SpriteDesc* sprite = SpriteLibrary::Find(mIcon.SpriteName);
    // At a Height of 1.1, a sprite of 64 by 32 is 2.2 ems wide.
    return sprite ? mIcon.Height * sprite->Size.x / sprite->Size.y : 0;
}

float Label::IconRoom() const {
    const float width = IconWidth();
    return width > 0 && !mText.empty() ? width + IconGap : width;
}

Vec2 Label::PrintedSize() const { return Layout().Extent + Vec2(IconRoom() * Layout().FontSize, 0); }

float Label::LineStart(const TextLine& line) const {
    const float size = Layout().FontSize;
    const float room = IconRoom() * size;
    // Line and icon are aligned as one block. In a width of 200, a line of 100 with a room of 30
    // leaves 70; centred, the text starts at 65 after a leading icon and at 35 before a trailing
    // one.
    return LocalRect().X + (Width() - line.Width * size - room) * Alignment.x + (mIcon.Trails ? 0 : room);
}

float Label::FirstBaseline() const {
    // Capitals sit in the middle of their line, as nearly every text is set in them.
    const TextLayout& layout = Layout();
    const float top = LocalRect().Y + (Height() - layout.Extent.y) * Alignment.y + layout.Extent.y;
    // For a size of 20 and a capital height of 0.7, the baseline lies 17 below the top, with 3
    // free above and below the capitals.
    return top - layout.FontSize * (1 + Font::CapitalHeight(mStyle.Face)) / 2;
}

float Label::CharacterX(size_t index) const {
    const TextLine& line = Layout().Lines.front();
    return LineStart(line) + (index < line.Glyphs.size() ? line.Glyphs[index].X : line.Width) * Layout().FontSize;
}

void Label::Paint(Painter& painter) const {
    if (Tint().A <= 0 || Layout().FontSize <= 0) {
        return;
    }
    // Shrinks with the text: an outline of 2 at size 40 is 1 once the text is fitted to 20.
    const float outline = mStyle.Outline * Layout().FontSize / mStyle.Size;
    // Painted back to front. The shadow is grown by the outline, so that it matches the outlined
    // shape.
    if (mStyle.Shadow > 0) {
        PaintGlyphs(painter, {0, -mStyle.Shadow}, outline, Colors::Black.WithAlpha(ShadowOpacity * Tint().A));
    }
    if (outline > 0) {
        PaintGlyphs(painter, Vec2{0}, outline, mStyle.OutlineTint.WithAlpha(mStyle.OutlineTint.A * Tint().A));
    }
    PaintGlyphs(painter, Vec2{0}, 0, std::nullopt);
    PaintIcon(painter);
}

void Label::PaintGlyphs(Painter& painter, Vec2 offset, float grow, std::optional<Color> tint) const {
    const float size = Layout().FontSize;
    const float resolution = painter.Resolution();
    const int phases = size * resolution <= LargestPhasedText ? Stamps::Phases : 1;
    float baseline = FirstBaseline();
    // Counts down across the lines. A negative start moves away from zero, so nothing is cut off.
    int left = mVisibleCharacters;
    for (const TextLine& line : Layout().Lines) {
        const Vec2 start = painter.Snap(Vec2(LineStart(line), baseline) + offset);
        for (const PlacedGlyph& glyph : line.Glyphs) {
            if (left-- == 0) {
                return;
            }
            float x = glyph.X * size * resolution;
            int phase = 0;
            if (painter.IsOnGrid()) {
                // Rounds to the nearest phase: with 4 phases, 10.3 becomes pixel 10 and phase 1,
                // which is 10.25. A negative x could give a negative phase, hence the max.
                const auto [whole, part] = std::div(Math::RoundToInt(std::max(x, 0.0f) * float(phases)), phases);
                x = float(whole);
                phase = part;
            }
            const Stamp& stamp = Stamps::OfGlyph(glyph.Shape, size * resolution, phase, grow * resolution);
            if (stamp.Sheet) {
                const Vec2 corner = start + (stamp.Corner + Vec2(x, 0)) / resolution;
                const Color color = tint.value_or(glyph.Rgb ? Color::Hex(*glyph.Rgb, Tint().A) : Tint());
                painter.Add(
                    stamp.Sheet,
                    Facet({corner.x, corner.y, stamp.Size.x / resolution, stamp.Size.y / resolution}, stamp.Uv, color));
            }
        }
        baseline -= size * mStyle.Leading;
    }
}

void Label::PaintIcon(Painter& painter) const {
    const TextLayout& layout = Layout();
    const Vec2 size = Vec2(IconWidth(), mIcon.Height) * layout.FontSize;
    // Past this point the sprite is known to exist, so the result of Find below is not null.
    if (size.x <= 0) {
        return;
    }
    const float printed = PrintedSize().x;
    const float left = LocalRect().X + (Width() - printed) * Alignment.x + (mIcon.Trails ? printed - size.x : 0);
    const float middle = LocalRect().Y + (Height() - layout.Extent.y) * Alignment.y + layout.Extent.y / 2;
    const bool isTinted = SpriteLibrary::Find(mIcon.SpriteName)->Icon.has_value();
    PaintSprite(painter, mIcon.SpriteName,
                {.Where = {left, middle - size.y / 2, size.x, size.y},
                 .Tint = isTinted ? Tint() : Colors::White.WithAlpha(Tint().A)});
}

} // namespace vx
