// The game's typefaces: how wide their characters are, and their glyphs as coverage bitmaps at any size.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vx {

enum class Typeface : uint8_t { eRegular, eBold, eBoldItalic, eDigits, eIcons, eCount };

/// One glyph of one typeface.
struct Glyph {
    Typeface Face = Typeface::eRegular;
    uint16_t Index = 0;
    float Advance = 0; ///< In ems.
};

struct GlyphBitmap {
    int Width = 0, Height = 0;
    int Left = 0, Top = 0;         ///< From the pen to the top left pixel, +y up.
    std::vector<uint8_t> Coverage; ///< Rows from the top.
};

namespace Font {

/// Whether the typeface, or the regular one that stands in for it, can draw the character.
bool Has(Typeface face, char32_t character);
/// A character that no typeface has is drawn as '?'.
Glyph Find(Typeface face, char32_t character);
/// A pictogram of the icon typeface by its name, such as "settings" or "chevron-left".
std::optional<Glyph> FindIcon(std::string_view name);
/// In ems.
float CapitalHeight(Typeface face);
/// How far above the baseline an icon's square has its centre, in ems.
float IconCentre();

/// `shift` moves the outline right by a part of a pixel; `grow` widens it by that many pixels all round.
GlyphBitmap Rasterise(Glyph glyph, float pixelsPerEm, float shift = 0, float grow = 0);

} // namespace Font
} // namespace vx
