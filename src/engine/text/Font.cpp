/*
 * Finds glyphs in a fixed set of typefaces and renders them to coverage bitmaps with FreeType. A
 * lookup turns a character or an icon's name into a Glyph with its face, index and advance, and
 * Rasterise draws that Glyph at a given size. Both go through one shared Library, which opens a
 * face on first use and keeps it, along with the characters looked up so far.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace vx::Font {
namespace {

constexpr size_t FaceCount = size_t(Typeface::eCount);
constexpr std::array<const char*, FaceCount> Files{VORTAXA_FONT_REGULAR, VORTAXA_FONT_BOLD, VORTAXA_FONT_BOLD_ITALIC,
                                                   VORTAXA_FONT_DIGITS, VORTAXA_FONT_ICONS};
// Embedded bitmaps are ruled out because the stroker needs an outline.
constexpr FT_Int32 Unhinted = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// To FreeType's 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

struct OpenFace {
    FT_Face Handle = nullptr;
    float CapitalHeight = 0;
    std::unordered_map<char32_t, Glyph> Glyphs;
};

/// Opens each typeface when it is first needed.
class Library {
public:
    Library() {
        if (FT_Init_FreeType(&mHandle) != 0 || FT_Stroker_New(mHandle, &mStroker) != 0) {
            throw std::runtime_error("FreeType could not be started");
        }
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        // The stroker was made from the library and has to go first; FT_Done_FreeType then closes
        // the open faces itself.
        FT_Stroker_Done(mStroker);
        FT_Done_FreeType(mHandle);
    }

    OpenFace& operator[](Typeface face) {
        OpenFace& open = mFaces.at(size_t(face));
        if (!open.Handle) {
            if (FT_New_Face(mHandle, Files.at(size_t(face)), 0, &open.Handle) != 0) {
                throw std::runtime_error(std::string("cannot read the font ") + Files.at(size_t(face)));
            }
            // Unscaled, so in font units: an H that rises 1400 in an em of 2000 gives 0.7, which
            // holds at any size.
            FT_Load_Char(open.Handle, 'H', FT_LOAD_NO_SCALE);
            open.CapitalHeight = float(open.Handle->glyph->metrics.horiBearingY) / float(open.Handle->units_per_EM);
        }
        return open;
    }
    FT_Stroker Stroker() const { return mStroker; }

private:
    FT_Library mHandle = nullptr;
    FT_Stroker mStroker = nullptr;
    std::array<OpenFace, FaceCount> mFaces;
};

Library& Faces() {
    static Library library;
    return library;
}

std::optional<Glyph> ByIndex(Typeface face, FT_UInt index) {
    FT_Face handle = Faces()[face].Handle;
    FT_Fixed advance = 0;
    // Index 0 is FreeType's answer for a missing character or name, so it counts as not found.
    if (index == 0 || FT_Get_Advance(handle, index, FT_LOAD_NO_SCALE, &advance) != 0) {
        return std::nullopt;
    }
    return Glyph{face, uint16_t(index), float(advance) / float(handle->units_per_EM)};
}

std::optional<Glyph> ByCharacter(Typeface face, char32_t character) {
    const std::optional<Glyph> glyph = ByIndex(face, FT_Get_Char_Index(Faces()[face].Handle, character));
    return glyph || face == Typeface::eRegular ? glyph : ByCharacter(Typeface::eRegular, character);
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& source = rendered.bitmap;
    GlyphBitmap bitmap{int(source.width), int(source.rows), rendered.left, rendered.top, {}};
    for (ptrdiff_t row = 0; row < bitmap.Height; ++row) {
        // Source rows lie pitch bytes apart and may be padded; the copy packs them at Width bytes.
        const uint8_t* first = source.buffer + row * source.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), first, first + bitmap.Width);
    }
    return bitmap;
}

} // namespace

bool Has(Typeface face, char32_t character) { return ByCharacter(face, character).has_value(); }

Glyph Find(Typeface face, char32_t character) {
    // Cached under the face asked for, though the glyph may name the regular face. An unknown
    // character becomes a question mark, or an empty Glyph if that is missing too.
    auto [entry, isNew] = Faces()[face].Glyphs.try_emplace(character);
    if (isNew) {
        entry->second = ByCharacter(face, Has(face, character) ? character : U'?').value_or(Glyph{});
    }
    return entry->second;
}

std::optional<Glyph> FindIcon(std::string_view name) {
    return ByIndex(Typeface::eIcons, FT_Get_Name_Index(Faces()[Typeface::eIcons].Handle, std::string(name).c_str()));
}

float CapitalHeight(Typeface face) { return Faces()[face].CapitalHeight; }

// In ems above the baseline: a square from -0.125 to 0.875 has its middle at 0.375.
float IconCentre() {
    // The pictograms are drawn on a square that reaches an eighth of an em below the baseline.
    return 0.375f;
}

GlyphBitmap Rasterise(Glyph glyph, float pixelsPerEm, float shift, float grow) {
    constexpr FT_UInt PointsPerInch = 72; // At this resolution a point is a pixel.
    FT_Face face = Faces()[glyph.Face].Handle;
    FT_Glyph shape = nullptr;
    // FT_Get_Glyph comes last and makes a copy, so an early return leaves nothing to free, and the
    // steps below do not alter the face's own slot.
    if (FT_Set_Char_Size(face, 0, Fixed(pixelsPerEm), PointsPerInch, PointsPerInch) != 0 ||
        FT_Load_Glyph(face, glyph.Index, Unhinted) != 0 || FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (grow > 0) {
        FT_Stroker_Set(Faces().Stroker(), Fixed(grow), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, which when filled is the glyph widened by grow pixels on
        // each side; the last argument frees the shape it replaces.
        FT_Glyph_StrokeBorder(&shape, Faces().Stroker(), 0, 1);
    }
    const FT_Vector origin{Fixed(shift), 0};
    const bool rendered = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, 1) == 0;
    // Taken over after the conversion, which swaps shape for a bitmap glyph and frees the old one.
    // If it fails, shape is still the outline and is freed here all the same.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
    return rendered ? CopyOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

} // namespace vx::Font
