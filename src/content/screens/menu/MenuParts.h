// The parts of the menu's own screen, and the pieces that they share.
#pragma once

#include "content/screens/menu/MenuHost.h"
#include "menu/view/MenuManager.h"
#include "toolkit/screens/Kit.h"

namespace vx::screens {

// From the back to the front.
Nodes MainPage(const MenuHost& host);
/// The backdrop of the pages that set a race up, with their summary and the names of their steps.
Nodes RaceSummary(const MenuHost& host);
Node ModePage(const MenuHost& host);
Node RoadPage(const MenuHost& host);
Node CareerPage(const MenuHost& host);
Node OptionsPage(const MenuHost& host);
Node SearchPage(const MenuHost& host);
/// The top bar, Back and Next.
Nodes MenuBars(const MenuHost& host);

/// Widget: the room between the summary and the bottom line, in which a page stands.
Node PageArea(const MenuHost& host, Nodes children);
/// Widget: children laid out for that size, and scaled to fit it, up to maxScale.
Node Fitted(Vec2 size, Nodes children, Vec2 alignment = Align::Centre, float maxScale = 1);
/// For a part that code moves: once it has been placed, no update of the anchors puts it back.
Node Loose(Node part);
/// Button: a slanted picture with its caption along the foot.
Node PictureCard(Node picture, const Words& caption, Nodes extras = {});
/// Button: covers a card that has yet to be bought, and takes its clicks.
Node LockCover(Ref<Label>& price);
/// Button: buys nitro for the next race.
Node NitroOffer(const MenuHost& host, Ref<ToggleOnOff>& toggle);

/// How far the cards of the pages lean.
inline constexpr float CardSlant = 0.1f;

} // namespace vx::screens
