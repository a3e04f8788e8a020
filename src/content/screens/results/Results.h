// The screens at the two ends of a race: the online start pop-up, and the result with its mini-game.
#pragma once

#include "toolkit/screens/Node.h"

namespace vx {
class Picture;
class UIGameOverManager;
class UIGameOverVideoAdGame;
class UIManager;
class UIMultiplayerStartMenu;
} // namespace vx

namespace vx::screens {

/// Builds them all on a HUD's root, which already has its UIEventForwarder, and hands them to the HUD.
void BuildResults(Object& root, UIManager& hud);

UIGameOverManager& BuildResultScreen(Object& root, bool portrait);
UIGameOverVideoAdGame& BuildMultiplierGame(Object& root, bool portrait);
UIMultiplayerStartMenu& BuildOnlineStart(Object& root, bool portrait);

/// A player's round picture, over the figure that stands in for a guest's.
Node Avatar(Ref<Picture>& picture, float size);

} // namespace vx::screens
