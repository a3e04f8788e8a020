// The themed parts that hold others: cards, dialogs, title bars and chips.
#pragma once

#include "toolkit/screens/Basics.h"

namespace vx::screens {

struct CardDesc {
    Color Tint = Theme::Glass;
    float Slant = 0;               ///< Theme::Slant for a slanted one.
    std::optional<Color> Accent{}; ///< A stripe down its left edge.
};
/// Sprite: a translucent panel with a hairline round it.
Node Card(const CardDesc& desc, Nodes children = {});
/// Sprite: a yellow frame, to lie over the chosen card.
Node Highlight(float slant = 0);
/// Sprite: darkens the whole screen, whatever its parent's size, and swallows clicks.
Node Dimmer();

struct DialogDesc {
    Words Title{};
    Ref<Label>* Heading = nullptr;      ///< Where to bind the title.
    Ref<Widget>* HeadingMark = nullptr; ///< Where to bind the title with its slashes.
    Action OnClose{};                   ///< With one, there is a button named "Close".
};
/// Widget, 640 by 400: a sheet with a title strip. Its children lie under the strip, 24 in from the edges.
/// Put a Dimmer before it.
Node Dialog(const DialogDesc& desc, Nodes children);
/// What the title strip and the margins take of a dialog's height.
inline constexpr float DialogChrome = 120;

/// Widget, 400 by 56: a page's title behind two yellow slashes.
Node TitleBar(const Words& title, Ref<Label>* label = nullptr);
/// Widget, 32 high: a small heading with a rule under it.
Node SectionTitle(const Words& title);
/// Sprite, 2 high.
Node Rule();

struct ChipDesc {
    std::string Icon = Sprites::Cash; ///< Any sprite: Sprites::Coin, "icon:trophy".
    Words Text{"0"};
    Color Tint = Theme::Yellow;
    Ref<Label>* Value = nullptr; ///< Where to bind the amount.
};
/// Widget, 176 by 48: an amount on a slanted plate, with its emblem.
Node Chip(const ChipDesc& desc);
/// Sprite, 96 by 28: a word on a small slanted plate: "NEW", "x2".
Node Badge(const Words& words, Color tint = Theme::Yellow, Ref<Label>* label = nullptr);
/// Widget, 64 high: a caption on the left and, on the right, a control or a value that has a width.
Node SettingRow(const Words& caption, Node control);

} // namespace vx::screens
