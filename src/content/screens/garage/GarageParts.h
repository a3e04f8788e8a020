// The garage's panels, each without a place: landscape and portrait arrange the same ones.
#pragma once

#include "toolkit/screens/Kit.h"

namespace vx {
class GarageManager;
class TabButtons;
class UIGarage;
class UIScrollClickItemManager;
struct MenuWidgets;
} // namespace vx

namespace vx::screens::garage {

/// Between panels, and inside them.
inline constexpr float Gap = 8;
inline constexpr float Padding = 12;
inline constexpr Color PanelTint = Color::Hex(0x131A2A, 0.94f);

// Pictograms that the icon typeface lacks.
inline constexpr const char* RimIcon = "garage-rim";
inline constexpr const char* BrakeIcon = "garage-brake";

std::vector<Ref<Widget>> WidgetsUnder(const Object& parent);
/// Each child of that object becomes the button of the tab of its index.
void ConnectTabs(TabButtons& tabs, const Object& buttons);

// What the car is: GarageFigures.cpp.
Node RatingPanel(UIGarage& page);
/// Two tabs: what was measured, and the data sheet.
Node SpecsPanel(UIGarage& page);
Node BarsPanel(UIGarage& page);

// What can be done to a car that the player has: GarageWorkshop.cpp.
/// Five tabs, above their sections, or beside them in a wide panel.
Node WorkshopPanel(UIGarage& page, bool isWide);

// Choosing and getting a car: GarageDealer.cpp.
Node CarBar(UIScrollClickItemManager& bar, UIGarage& page);
Node CarArrows(GarageManager& garage, UIGarage& page, MenuWidgets& menu);
Node UnlockPanel(UIGarage& page);
Node TestDrivePanel(UIGarage& page, MenuWidgets& menu);

} // namespace vx::screens::garage
