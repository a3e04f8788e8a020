// The menu's state.
#include "drive/Session.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "menu/view/MenuManager.h"
#include "ui/dialogs/UILoadingScene.h"

namespace vx::Drive {

namespace {

// Scripts compare these strings, and go-home waits for "eMainMenu", so a changed spelling here
// breaks them.
std::string StateOfMenu(Session&) {
    using enum IMenuManager::EMenuState;
    // Built at the first call and then kept. A state without an entry makes the lookup with at()
    // throw std::out_of_range, so a new enumerator needs its line here.
    static const std::map<IMenuManager::EMenuState, std::string> Names{
        {eMainMenu, "eMainMenu"},
        {eModeSelecttion, "eModeSelecttion"},
        {eTrackSelection, "eTrackSelection"},
        {eCarrierLevelSelection, "eCarrierLevelSelection"},
        {eScenerioOptionsSelection, "eScenerioOptionsSelection"},
        {eGarage, "eGarage"},
        {eSettings, "eSettings"},
        {eGameServicesMenu, "eGameServicesMenu"},
        {eStats, "eStats"},
        {eGifts, "eGifts"},
        {eMultiplayerSearching, "eMultiplayerSearching"},
        {eMenuTranstiton, "eMenuTranstiton"}};
    const auto* menu = Scenes::FindComponent<MenuManager>();
    // Scenes without a MenuManager, such as a race may be, give a word and not an error, so a
    // script can poll the key across a scene change.
    if (!menu) {
        return "none";
    }
    // Until the car is in, the loading overlay takes every click.
    const bool covered = menu->LoadingScene->RootWidget->Owner().IsActive();
    // The overlay outranks the manager's own state: with eGarage set and the overlay active, the
    // key reads "eMenuTranstiton".
    return Names.at(covered ? eMenuTranstiton : menu->MenuState());
}

const Topic Menu([](Vocabulary& words) { words.Keys["menu.state"] = StateOfMenu; });

} // namespace

} // namespace vx::Drive
