// The colours of the menus' labels, and the page that the menu opens on.
#pragma once

#include "engine/core/Color.h"
#include "foundation/PerRun.h"

namespace vx::Config::Menu {

/// Set by the loader when the menu is to open on the career's stages; the menu clears it.
inline PerRun<bool> LoadCarrierMenu;

// Markup for labels; "[-]" closes each.
inline constexpr const char* GreenColoredTextTag = "[00ff00]";
inline constexpr const char* YellowColoredTextTag = "[FFB900]";
inline constexpr const char* RedColoredTextTag = "[ff0000]";
inline constexpr const char* WhiteColoredTextTag = "[ffffff]";

inline constexpr Color YellowColor = Color::Bytes(255, 185, 0);
inline constexpr Color DarkYellowColor = Color::Bytes(152, 110, 0);
inline constexpr Color GreenColor = Color::Bytes(0, 255, 0);
inline constexpr Color DarkGreenColor = Color::Bytes(0, 139, 0);
inline constexpr Color RedColor = Color::Bytes(197, 0, 0);
inline constexpr Color WhitColor = Colors::White;

} // namespace vx::Config::Menu
