/*
 * Assembles the menu's screen: first the sprites, then the root with the view and its controllers,
 * then the layers, and last the pages and dialogs that go into them. The order matters, because
 * the pages fetch controllers from the shared object and bind their widgets into the MenuManager
 * while they are being described. MenuHost carries those objects and layers to each builder. The
 * connector is returned so that the caller can finish setting it up.
 */
#include "content/screens/menu/MenuRoot.h"

#include "content/screens/LoadingScreen.h"
#include "content/screens/MessageBoxScreen.h"
#include "content/screens/SettingsScreen.h"
#include "content/screens/dialogs/Dialogs.h"
#include "content/screens/garage/GarageScreen.h"
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuPictures.h"
#include "content/screens/rewards/Rewards.h"
#include "game/settings/SettingsMenuManager.h"
#include "menu/career/MenuCarrierManager.h"
#include "menu/connector/MenuManagerConnector.h"
#include "menu/connector/MenuPurchaseManager.h"
#include "menu/dialogs/UISaveLoad.h"
#include "ui/dialogs/UILoadingScene.h"
#include "ui/screen/PortraitBannerAnchor.h"
#include "ui/screen/UIRootUtils.h"

namespace vx::screens {

namespace {

// The wide steps leave room for the depths of the widgets within each layer.
constexpr int OverlayDepth = 1000;
constexpr int PopUpDepth = 2000;

Node Settings(const MenuHost& host) {
    auto& page = host.Controllers.Add<SettingsMenuManager>();
    page.SoundController = host.Sounds;
    // Subscribed with the page as owner, while closing goes through the view's own handler, just
    // like a press on its close button.
    page.OnSaveLoadRequested.Subscribe(&page, [] { UISaveLoad::Instance().Show(); });
    const auto close = [&menu = host.Menu] { menu.OnCloseSettingsButtonClicked(); };
    return SettingsPage(page, {.Portrait = host.Portrait, .OnClose = close}).Bind(host.Menu.SettingsMenu);
}

} // namespace

MenuManagerConnector& BuildMenuRoot(Object& sounds, bool portrait) {
    const BuildScope whole;
    MenuPictures::AddSprites();
    Object& root = CreateRoot("MenuRoot", portrait ? RootDesc{.MinSize = {720, 1280}} : RootDesc{});
    root.Add<UIRootUtils>();
    Object& controllers = root.AddChild("MenuManager");
    auto& menu = controllers.Add<MenuManager>();
    menu.SoundController = sounds;
    // The connector and the purchase manager must be here before any page is described: the pages
    // dereference what Get returns for their click handlers.
    auto& connector = controllers.Add<MenuManagerConnector>();
    connector.AvatarGuestTexture = MenuPictures::Guest();
    connector.GameIcon = MenuPictures::Road(0, 1);
    controllers.Add<MenuCarrierManager>();
    controllers.Add<MenuPurchaseManager>();

    // Holds the pages and the bars, but neither overlays nor pop-ups, so the banner's anchor in
    // portrait moves only the former.
    Object& belowBanner = Build(root, Group().Named("BelowBanner"));
    if (portrait) {
        connector.BannerAnchor = belowBanner.Add<PortraitBannerAnchor>();
        connector.BannerAnchor->ParentAnchor = belowBanner.Get<Widget>();
    }
    const MenuHost host{.Menu = menu,
                        .Controllers = controllers,
                        .Sounds = sounds,
                        .Pages = Build(belowBanner, Group().Named("Pages")),
                        .Overlays = Build(root, Group().Named("Overlays").Depth(OverlayDepth)),
                        .PopUps = Build(root, Group().Named("PopUps").Depth(PopUpDepth)),
                        .Portrait = portrait};
    // The dimmer comes first, so that it lies behind the settings and whatever is added to this
    // layer later.
    Build(host.Overlays, {Dimmer().Bind(menu.FilterSprite), Settings(host)});
    BuildDialogs(host);
    BuildRewards(host);
    // Pages are added from back to front. The summary has to precede the pages it is a backdrop
    // for, and the bars follow them all.
    Build(host.Pages, MainPage(host));
    Build(host.Pages, RaceSummary(host));
    Build(host.Pages, {ModePage(host), RoadPage(host), CareerPage(host), OptionsPage(host), SearchPage(host)});
    BuildGarage(host);
    Build(belowBanner, MenuBars(host));
    MenuPictures::KeepWith(root);
    BuildMessageBox(root, &sounds);
    menu.LoadingScene = BuildLoadingOverlay(root);
    return connector;
}

} // namespace vx::screens
