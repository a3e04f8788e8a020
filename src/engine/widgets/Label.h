// A widget that shows a text, with "[rrggbb]...[-]" colour markup. By default it shrinks until it fits.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace vx {

/// Where something sits in a larger rectangle, from (0, 0) at the bottom left to (1, 1). Also serves as a pivot.
namespace Align {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Align

/// A sprite that stands beside a label's text, and moves and shrinks with it. Only an "icon:" takes the label's tint.
struct LabelIcon {
    std::string SpriteName{};
    bool Trails = false;
    float Height = 1.1f; ///< In ems.
};

class Label : public Widget {
public:
    Vec2 Alignment = Align::Centre;

    const std::string& Text() const { return mText; }
    /// Costs nothing more than the copy until the text is measured or drawn.
    void SetText(std::string_view text);
    /// What a player reads: the text without its markup.
    std::string PlainText() const;
    /// Off for what players type, whose brackets mean nothing.
    void SetReadsMarkup(bool reads);

    const TextStyle& Style() const { return mStyle; }
    /// Also takes the style's tint as the widget's.
    void SetStyle(const TextStyle& style);
    Color OutlineTint() const { return mStyle.OutlineTint; }
    void SetOutlineTint(Color tint) { mStyle.OutlineTint = tint; }
    void SetIcon(LabelIcon icon);

    /// The size of the text as it is drawn, icon included, in root units.
    Vec2 PrintedSize() const;
    /// The size of the letters after shrinking.
    float PrintedFontSize() const { return Layout().FontSize; }
    /// The local x at which the first line's character of that index begins, or the line ends.
    float CharacterX(size_t index) const;
    /// Draws only so many characters, each in its final place; negative draws all.
    void SetVisibleCharacters(int count) { mVisibleCharacters = count; }

    void Paint(Painter& painter) const override;

protected:
    void HandleResize() override { mIsLaidOut = false; }

private:
    const TextLayout& Layout() const;
    /// The icon's width in ems, and that with its distance from the text.
    float IconWidth() const;
    float IconRoom() const;
    float LineStart(const TextLine& line) const;
    float FirstBaseline() const;
    void PaintGlyphs(Painter& painter, Vec2 offset, float grow, std::optional<Color> tint) const;
    void PaintIcon(Painter& painter) const;

    std::string mText;
    TextStyle mStyle;
    LabelIcon mIcon;
    int mVisibleCharacters = -1;
    bool mReadsMarkup = true;
    mutable bool mIsLaidOut = false;
    mutable TextLayout mLayout;
};

} // namespace vx
