/*
 * Builds the result screen, its multiplier game and the online start pop-up on one HUD root. The
 * HUD gets the result screen and the pop-up, while the game is reached through the result screen.
 */
#include "content/screens/results/Results.h"

#include "content/screens/garage/CarSprites.h"
#include "engine/widgets/WidgetRoot.h"
#include "game/hud/UIManager.h"
#include "game/results/UIGameOverManager.h"
#include "game/results/UIGameOverVideoAdGame.h"
#include "game/results/UIMultiplayerStartMenu.h"
#include "toolkit/screens/Kit.h"

namespace vx::screens {

void BuildResults(Object& root, UIManager& hud) {
    const BuildScope whole;
    const bool portrait = root.Get<WidgetRoot>()->ManualHeight() > root.Get<WidgetRoot>()->ManualWidth();
    AddCarSprites();
    hud.mGameOverManager = BuildResultScreen(root, portrait);
    // Needs mGameOverManager from the step above, since the game is stored on it.
    hud.mGameOverManager->GameOveerWatchVideoAdGame = BuildMultiplierGame(root, portrait);
    hud.MultiplayerStartMenu = BuildOnlineStart(root, portrait);
}

Node Avatar(Ref<Picture>& picture, float size) {
    // Rounding the photo by half its size makes it a circle: at 100, the radius is 50.
    return Art(Sprites::Disc, {.Tint = Theme::Raised},
               {Icon("account", Theme::Muted).Size(size * 0.7f), Photo({.CornerRadius = size / 2}).Bind(picture)})
        .Size(size);
}

} // namespace vx::screens
