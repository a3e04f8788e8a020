// What the platform's screens share.
#pragma once

#include "platform/PlatformScreen.h"
#include "toolkit/screens/Kit.h"

namespace vx::screens::platform {

/// In front of every screen of the game, the loading overlay included.
inline constexpr int Depth = 9500;

/// The row of assets/texts/platform.toml in the player's language; the key itself when there is none.
std::string Say(std::string_view key);
/// Builds the outline on a root of its own, which ends with the screen.
void Show(Component& screen, const Nodes& outline, const RootDesc& desc = {.Depth = Depth});
/// A dialog over a dimmer, whose close button is the screen's back key.
void ShowDialog(PlatformScreen& screen, const std::string& title, Vec2 size, Nodes children);
/// Replaces all that is under the holder.
void Refill(Object& holder, const Node& outline);
/// A pictogram over a line of text, where a list has nothing to show.
Node EmptyNotice(std::string_view icon, const std::string& text);

// One file each.
void AddAdScreens();
void AddQuestionScreens();
void AddLeaderboardsScreen();
void AddAchievementsScreen();
void AddSlotPickerScreen();

} // namespace vx::screens::platform
