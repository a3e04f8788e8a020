#include "engine/text/TextLayout.h"

#include "engine/text/Markup.h"

#include <algorithm>
#include <limits>

namespace vx {
namespace {

constexpr float ShrinkBeforeWrapping = 0.8f; // Of the style's size: a caption looks better a little small than broken.
constexpr float WrappingMustGain = 1.12f;    // For a caption, over the size that one line would have.
constexpr float SizeStep = 0.96f;

struct Piece {
    char32_t Character;
    PlacedGlyph Placed;
};

std::vector<Piece> PiecesOf(std::string_view text, Typeface face, bool readsMarkup) {
    std::vector<Piece> pieces;
    for (const MarkedCharacter& marked : Markup::Parse(text, readsMarkup)) {
        const char32_t character = marked.Character == '\t' ? ' ' : marked.Character;
        if (character >= ' ' || character == '\n') {
            pieces.push_back({character, {Font::Find(face, character), 0, marked.Rgb}});
        }
    }
    return pieces;
}

/// Where the line that starts at `first` ends: at a line break, or at the last blank before it grows too wide.
size_t LineEnd(const std::vector<Piece>& pieces, size_t first, float tracking, float widthInEms) {
    size_t lastBlank = first;
    float width = 0;
    for (size_t i = first; i < pieces.size(); ++i) {
        if (pieces[i].Character == '\n') {
            return i;
        }
        // Punctuation that is set off by a blank stays with its word.
        const bool leadsPunctuation =
            i + 1 < pieces.size() && std::u32string_view(U"!?:").find(pieces[i + 1].Character) != std::string::npos;
        lastBlank = pieces[i].Character == ' ' && !leadsPunctuation ? i : lastBlank;
        width += pieces[i].Placed.Shape.Advance + (i > first ? tracking : 0);
        if (width > widthInEms && lastBlank > first) {
            return lastBlank;
        }
    }
    return pieces.size();
}

std::vector<TextLine> Break(const std::vector<Piece>& pieces, float tracking, float widthInEms) {
    std::vector<TextLine> lines;
    for (size_t first = 0; first <= pieces.size();) {
        const size_t end = LineEnd(pieces, first, tracking, widthInEms);
        TextLine& line = lines.emplace_back();
        for (size_t i = first; i < end; ++i) {
            PlacedGlyph& glyph = line.Glyphs.emplace_back(pieces[i].Placed);
            glyph.X = line.Width + (i > first ? tracking : 0);
            line.Width = glyph.X + glyph.Shape.Advance;
        }
        first = end + 1;
    }
    return lines;
}

/// The lines at the largest size, up to the style's, at which they fit.
TextLayout Scaled(std::vector<TextLine> lines, const TextStyle& style, const TextBox& box) {
    const Vec2 ems{std::ranges::max(lines, {}, &TextLine::Width).Width, 1 + float(lines.size() - 1) * style.Leading};
    float size = style.Size;
    if (style.Fit != Overflow::eSpill) {
        const float across = ems.x + box.Reserved > 0 ? box.Size.x / (ems.x + box.Reserved) : size;
        size = std::max(0.0f, std::min({size, across, box.Size.y / ems.y}));
    }
    return {std::move(lines), size, ems * size};
}

} // namespace

TextLayout TextLayout::Fit(std::string_view text, const TextStyle& style, const TextBox& box) {
    const std::vector<Piece> pieces = PiecesOf(text, style.Face, box.ReadsMarkup);
    TextLayout unwrapped = Scaled(Break(pieces, style.Tracking, std::numeric_limits<float>::max()), style, box);
    const bool isCaption = style.Fit == Overflow::eShrink;
    const bool mayWrap =
        isCaption ? unwrapped.FontSize < style.Size * ShrinkBeforeWrapping : style.Fit == Overflow::eWrap;
    const float toBeat = std::max(1.0f, unwrapped.FontSize * (isCaption ? WrappingMustGain : 1));
    for (float size = style.Size; mayWrap && size > toBeat; size *= SizeStep) {
        TextLayout wrapped = Scaled(Break(pieces, style.Tracking, box.Size.x / size - box.Reserved), style, box);
        if (wrapped.FontSize >= size * SizeStep) {
            return wrapped;
        }
    }
    return unwrapped;
}

} // namespace vx
