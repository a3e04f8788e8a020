// Breaks a text into lines, and finds the size at which it fits a box. It needs no picture and knows no pixels.
#pragma once

#include "engine/core/Color.h"
#include "engine/text/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vx {

/// What a text does when it is wider than its box.
enum class Overflow {
    eShrink,  ///< Shrinks a little; beyond that it also wraps, where the box is high enough. For captions.
    eWrap,    ///< Wraps, and shrinks only when the box is full. For sentences.
    eOneLine, ///< Shrinks, and breaks only where the text does. For numbers and names.
    eSpill,   ///< Keeps its size, and runs over.
};

struct TextStyle {
    Typeface Face = Typeface::eBold;
    float Size = 24; ///< Units to the em.
    Color Tint = Colors::White;
    Overflow Fit = Overflow::eShrink;
    float Tracking = 0;    ///< Extra space after each character, in ems.
    float Leading = 1.15f; ///< From baseline to baseline, in ems.
    float Outline = 0;     ///< Thickness in units.
    Color OutlineTint = Colors::Black;
    float Shadow = 0; ///< How many units a dark copy lies below the text.

    template <class T> constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle copy = *this;
        copy.*field = value;
        return copy;
    }
    constexpr TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
    constexpr TextStyle Tinted(Color tint) const { return With(&TextStyle::Tint, tint); }
    constexpr TextStyle Fitted(Overflow fit) const { return With(&TextStyle::Fit, fit); }
    constexpr TextStyle Shadowed(float units = 2) const { return With(&TextStyle::Shadow, units); }
    constexpr TextStyle Outlined(float units, Color tint = Colors::Black) const {
        return With(&TextStyle::Outline, units).With(&TextStyle::OutlineTint, tint);
    }
};

struct PlacedGlyph {
    Glyph Shape;
    float X; ///< From the start of its line, in ems.
    std::optional<uint32_t> Rgb;
};

struct TextLine {
    std::vector<PlacedGlyph> Glyphs;
    float Width = 0; ///< In ems.
};

struct TextBox {
    Vec2 Size{0};
    float Reserved = 0; ///< Ems of the width that something beside the text takes, and that shrink with it.
    bool ReadsMarkup = true;
};

struct TextLayout {
    std::vector<TextLine> Lines;
    float FontSize = 0; ///< After shrinking.
    Vec2 Extent{0};     ///< In units, without what is reserved.

    static TextLayout Fit(std::string_view text, const TextStyle& style, const TextBox& box);
};

} // namespace vx
