// The doors to the leaderboards and the achievements, over the button that signs in and out.
#include "content/screens/Loc.h"
#include "content/screens/dialogs/Dialogs.h"
#include "content/screens/dialogs/PopUpParts.h"
#include "menu/pages/MenuGameServices.h"
#include "menu/view/MenuManager.h"

namespace vx::screens {
namespace {

// clang-format off
Node Door(const Words& caption, const std::string& icon, Color tint) {
    // The icon is a child of the glow, so the two move together when the glow is placed. The
    // caller adds the name and the click.
    return TileButton({.Tint = Color::Hex(0x33436B)}, {
        Art(Sprites::Glow, {.Tint = tint.WithAlpha(0.45f)}, {Art(icon, {.Tint = tint, .FootTint = Color::Hex(0xE0B090)}).Size(112)}).Size(192).Top(-8),
        Text(caption, Styles::Heading).Left(12).Right(12).Bottom(16).Height(40),
    });
}

} // namespace

// Two objects share the work. The menu manager owns the visibility: the dialog is bound to its
// GameServicesMenu, and the close button calls it. The page controller handles the two doors and
// signing in and out. Each time the dialog is shown, ShowAccount runs, so that the button's
// caption and highlight can follow an account that changed while the page was hidden.
void BuildGameServicesPage(const MenuHost& host) {
    auto& page = AddController<MenuGameServices>(host);
    Build(host.Overlays, Dialog(Closable(Loc(MenuText::eGameServicesTitle), host.Menu, &MenuManager::OnCloseGameServicesButtonClicked), {
        Row({}, {
            Door(Loc(MenuText::eLeaderboards), "icon:trophy", Theme::Yellow).Named("Leaderboards").OnClick(page, &MenuGameServices::OnLeaderboardsButtonClicked),
            Door(Loc(MenuText::eAchievements), "icon:trophy-award", Theme::Green).Named("Achievements").OnClick(page, &MenuGameServices::OnAchievementsButtonClicked),
        }).Top().Bottom(88),
        SecondaryButton({.Icon = "icon:account", .Caption = &page.LogInLabel}, {Highlight(Theme::Slant).Bind(page.LoginButtonWidget)})
            .Named("SignInOut").Bottom().Width(320).OnClick(page, &MenuGameServices::OnLogInButtonClicked),
    }).Named("GameServicesMenu").Size(NarrowSheet, 440).Bind(host.Menu.GameServicesMenu).Then(WhenShown([&page] { page.ShowAccount(); })));
}
// clang-format on

} // namespace vx::screens
