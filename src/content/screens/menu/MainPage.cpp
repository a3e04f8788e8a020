// The first page, which keeps to the sides of the car, and the bars that every page has.
#include "content/screens/Loc.h"
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuPictures.h"
#include "engine/tween/PropertyTween.h"
#include "game/entry/QIVStringKeys.h"
#include "game/hud/controls/UIDragDetector.h"
#include "menu/garage/GarageManager.h"
#include "menu/rewards/FormulaEventMenu.h"

namespace vx::screens {

namespace {

constexpr Vec2 SideTile{208, 72};
// A tile's height of 72 and a gap of 16.
constexpr float SidePitch = 88;
// The garage button stands beside Next and is placed from this width: 24 + 232 + 16 gives its 272
// from the right.
constexpr float NextWidth = 232;
constexpr Color Violet = Color::Hex(0xC58BFF);

/// A button beside the car: an emblem and a caption of up to two lines.
Node SideButton(Node emblem, Nodes captions) {
    // clang-format off
    return TileButton({.Tint = Color::Hex(0x1B2232, 0.88f), .Slant = Theme::Slant}, {
        emblem.Left(14).Size(44),
        Group(std::move(captions)).Left(64).Right(12).Top(6).Bottom(6),
    }).Size(SideTile.x, SideTile.y);
    // clang-format on
}

// Fills the caption area, for buttons with a single caption; the others place their own lines in
// it.
Node SideCaption(const Words& words) { return Text(words, Styles::Heading.Sized(22), Align::Left).Fill(); }

/// The side buttons stand in two columns: beside the car, or in portrait under it.
Node InRow(const MenuHost& host, int row, Node button) {
    // Rows run down from the top in landscape, at 216, 304 and 392, but up from the bottom in
    // portrait, at 128, 216 and 304, so row 0 is the lowest there. The caller still has to give
    // the side, Left or Right.
    const float offset = SidePitch * float(row);
    return host.Portrait ? button.Width(320).Bottom(128 + offset) : button.Top(216 + offset);
}

Node Title(const MenuHost& host) {
    // The rest of the title scales with this. The bars under it are 2.6, 0.6 and 0.25 of the size
    // wide, with gaps of 8: at 96 the second starts at 257.6 and the third at 323.2.
    const float size = host.Portrait ? 136 : 96;
    // clang-format off
    return Group({
        Text("VORTAXA", Styles::Banner.Sized(size), Align::Left).Fill(),
        Art(Sprites::Solid, {.Tint = Theme::Yellow, .Slant = Theme::Slant}).Left().Bottom(-4).Size(size * 2.6f, 8),
        Art(Sprites::Solid, {.Slant = Theme::Slant}).Left(size * 2.6f + 8).Bottom(-4).Size(size * 0.6f, 8),
        Art(Sprites::Solid, {.Slant = Theme::Slant}).Left(size * 3.2f + 16).Bottom(-4).Size(size * 0.25f, 8),
    }).Left(host.Portrait ? 80 : 32).Top(host.Portrait ? 120 : 84).Size(size * 4.4f, size);
    // clang-format on
}

// The two captions share the upper line, and the one for the end starts hidden. That line of 28
// and the time's 32 fill exactly the 60 that SideButton leaves between its margins.
Nodes EventCountdown(FormulaEventMenu& event) {
    const auto caption = [](MenuText::Id id) {
        return Text(Loc(id), Styles::Heading.Sized(20), Align::Left).Top().Height(28);
    };
    return {caption(MenuText::eStartsIn).Bind(event.EventButtonDescriptionStartsIn),
            caption(MenuText::eEndsIn).Hidden().Bind(event.EventButtonDescriptionEndsIn),
            Text("", Styles::Money.Sized(24), Align::Left).Bottom().Height(32).Bind(event.TimeLeftLabelOutside)};
}

// The widths leave room for the title: in portrait it ends at 80 + 598.4 = 678.4 of 688, in
// landscape at 32 + 422.4 = 454.4 of 464.
Node LeftMenu(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // Run on the icon's object, not the button's, so the gift alone swings and the tile stays
    // still.
    const auto wobbles = [&menu](Object& gift) {
        const TweenTiming timing{.Seconds = 0.2f, .Repeat = TweenRepeat::eBackAndForth};
        menu.DailyBonusButtonAnimation = gift.Add<RotationTween>(Vec3{0, 0, -12}, Vec3{0, 0, 12}, timing);
        // Built at rest. The menu keeps the tween in DailyBonusButtonAnimation and can enable it
        // from there.
        menu.DailyBonusButtonAnimation->SetEnabled(false);
    };
    // clang-format off
    return Group({
        Title(host),
        InRow(host, 0, SideButton(Icon("gift", Theme::Yellow).Then(wobbles), {SideCaption(Loc(MenuText::eDailyGift))}))
            .Left(24).Named("DailyGiftButton").OnClick(menu, &MenuManager::OnDailyBonusButtonCliced),
        InRow(host, 1, SideButton(Art(MenuSprites::Wheel), {SideCaption(Loc(MenuText::eLuckyWheel))}))
            .Left(24).Named("LuckyWheelButton").Bind(menu.LuckyWheelButton).OnClick(menu, &MenuManager::OnWheelSpinButtonClicked),
        InRow(host, 2, SideButton(Icon("flag-checkered", Theme::Red), EventCountdown(*menu.mFormula1EventMenu)))
            .Left(24).Named("EventButton").Bind(menu.FormulaEventButton).OnClick(menu, &MenuManager::OnFormulaEventModeButtonClicked),
    }).Left().Width(host.Portrait ? 688 : 464).Bind(menu.MainLeftMenu);
    // clang-format on
}

Node RightMenu(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // Decides which of the two link buttons are hidden. Their row reflows and is justified to the
    // right, so a single remaining button closes up to the edge.
    const QIVStringKeys& links = QIVStringKeys::Instance();
    Node garage = SecondaryButton({.Text = Loc(MenuText::eGarage), .Icon = "icon:wrench", .TextSize = 32})
                      .Named("GarageButton")
                      .Bottom(24)
                      .OnClick(menu, &MenuManager::OnGarageButtonClicked);
    // Changes garage in place and must come before the group below takes it. In portrait Next is
    // 328 wide, so 24 + 328 + 16 gives the 368.
    host.Portrait ? garage.Right(368).Size(328, 80) : garage.Right(272).Size(NextWidth, 72);
    // clang-format off
    return Group({
        garage,
        InRow(host, 0, SideButton(Icon("trophy", Theme::Yellow), {SideCaption(Loc(MenuText::eLeaderboards))}))
            .Right(24).Named("ServicesButton").OnClick(menu, &MenuManager::OnGameServicesButtonClicked),
        // A link that has no address gets no button.
        Row({.Gap = 8, .Justify = 1, .Reflows = true}, {
            IconButton("share-variant").Named("ShareButton").Size(56).Hidden(links.VortaxaAndroidLink.empty())
                .OnClick(menu, &MenuManager::OnShareButtonClicked),
            IconButton("gamepad-variant").Named("MoreGamesButton").Size(56).Hidden(links.TarnwickAndroidLink.empty())
                .OnClick(menu, &MenuManager::OnMoreGamesButtonClicked),
        }).Right(24).Top(host.Portrait ? 280 : 96).Size(120, 56),
    }).Right().Width(host.Portrait ? 696 : 504).Bind(menu.MainRightMenu);
    // clang-format on
}

// Stands in the right column between the leaderboards and the rating button, yet outside
// RightMenu's group, so it is shown and hidden apart from it. The cash and coin icons share one
// spot and are bound separately; the price starts at 36, clear of either.
Node VideoButton(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // clang-format off
    return InRow(host, 1, SideButton(Icon("movie", Theme::Blue), {
        Text("", Styles::Heading.Sized(20), Align::Left).Top().Height(28).Bind(menu.WatchVideoLabel),
        Art(Sprites::Cash).Left().Bottom().Size(32).Bind(menu.WatchVideoDolarIcon),
        Art(Sprites::Coin).Left().Bottom(2).Size(28).Bind(menu.WatchVideoGoldIcon),
        Text("", Styles::Money, Align::Left).Left(36).Right().Bottom().Height(32).Bind(menu.WatchVideoPriceLabel),
    })).Right(24).Named("VideoButton").Bind(menu.WatchVideoButton).OnClick(menu, &MenuManager::OnWatchVideoButtonClicked);
    // clang-format on
}

/// Each half of the top bar keeps clear of the banner between them.
Node TopCorner(const MenuHost& host, Vec2 side, Nodes children) {
    // In landscape each half stops 232 short of the middle, which keeps 464 free for the banner.
    // Portrait needs only a narrow gap.
    const float inner = host.Portrait ? 8 : 232;
    // Children are laid out in a box 336 by 56, which is then fitted to the half's real width and
    // held to its outer side. Anything added to a corner has to fit within the 336.
    Node corner = Fitted({336, 56}, std::move(children), side).Top(12).Height(56);
    return side == Align::Left ? corner.SpanX(0, 0.5f).Left(20).Right(inner)
                               : corner.SpanX(0.5f, 1).Left(inner).Right(20);
}

// Settings and the player's tile take 304 of the corner's 336. The name is shown with markup
// turned off, so that brackets or codes a player types appear as they are.
Node Player(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // clang-format off
    return TopCorner(host, Align::Left, {
        IconButton("settings").Named("SettingsButton").Left().Size(56).Bind(menu.SettingsButton)
            .OnClick(menu, &MenuManager::OnSettingsButtonClicked),
        TileButton({.Tint = Color::Hex(0x1B2232, 0.88f)}, {
            Photo({.CornerRadius = 22}).Left(8).Size(44).Bind(menu.AvatarTexture),
            Text("", Styles::Heading.Sized(24), Align::Left).Left(60).Right(44).Top(4).Bottom(4).Bind(menu.PlayerNameLabel)
                .Set<Label>([](Label& name) { name.SetReadsMarkup(false); }),
            Icon("chart-bar", Theme::Muted).Right(12).Size(24),
        }).Named("StatsButton").Left(64).Size(240, 56).OnClick(menu, &MenuManager::OnStatsButtonClicked),
    }).Bind(menu.TopLeftMenu);
    // clang-format on
}

// The parts nearly fill the corner's 336: coins take 112 at the right, cash 168 after a gap of 8,
// and the plus button 44 at the left, with 4 between. The chips get the addresses of the menu's
// label fields.
Node Money(const MenuHost& host) {
    // clang-format off
    return TopCorner(host, Align::Right, {
        IconButton("plus", Theme::Green).Named("FreeCashButton").Left().Size(44).OnClick(host.Menu, &MenuManager::OnGiftsButtonClicked),
        Chip({.Value = &host.Menu.CashLabel}).Right(120).Width(168),
        Chip({.Icon = Sprites::Coin, .Value = &host.Menu.CoinLabel}).Right().Width(112),
    }).Bind(host.Menu.MoneyGroup);
    // clang-format on
}

} // namespace

// The list runs from back to front: the shades first, then the menus, and the welcome last, since
// it has to lie over the others to take a press anywhere.
Nodes MainPage(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    const Color shade = Theme::Night.WithAlpha(0.7f);
    // clang-format off
    return {
        Art(Sprites::FadeRight, {.Tint = shade, .Stretches = true}).Left().Width(240).Bind(menu.LeftMenuBackGround),
        Art(Sprites::FadeUp, {.Tint = shade, .Stretches = true}).Bottom().Height(112).Bind(menu.MainDownMenu),
        LeftMenu(host),
        RightMenu(host),
        VideoButton(host),
        InRow(host, 2, SideButton(Icon("star", Violet), {SideCaption(Loc(MenuText::eRateUs))}))
            .Right(24).Named("RateUsButton").Bind(menu.RateUsButton).OnClick(menu, &MenuManager::OnRateUsButtonClicked),
        Group({Text(Loc(MenuText::eContinue), Styles::Title.Shadowed()).Bottom(48).Width(480)})
            .Named("Welcome").Bind(menu.PressAnyKeyToContinueWidget).OnClick(menu, &MenuManager::OnPressAnyKeyToContinueClicked)
            .Set<Widget>(UIDragDetector::Attach), // It covers the car, which a drag may still turn.
    };
    // clang-format on
}

// Back and Next each get two handlers, the garage's added before the menu's. Next also holds two
// labels in one place, with the one for the race hidden to begin with.
Nodes MenuBars(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // Dereferenced at once, so the controllers must have a GarageManager by the time the bars are
    // made.
    GarageManager& garage = *host.Controllers.Get<GarageManager>();
    const TextStyle onYellow = Styles::Heading.Sized(36).Tinted(Theme::Ink);
    const auto trailing = [](const char* icon) {
        // Puts the icon after the words. Only the pointer to its name is kept, so pass a literal
        // or something else that outlives the step.
        return [icon](Label& label) { label.SetIcon({.SpriteName = icon, .Trails = true}); };
    };
    // clang-format off
    return {
        Player(host),
        Money(host),
        SecondaryButton({}, {
            IconText("icon:chevron-left", Loc(MenuText::eBack), Styles::Heading).Fill(16, 6).Bind(menu.BackButtonBackLabel),
            Text(Loc(MenuText::eExitEvent), Styles::Heading).Fill(16, 6).Bind(menu.BackButtonExitEventLabel),
        }).Named("Back").Left(24).Bottom(24).Size(host.Portrait ? 248 : 200, host.Portrait ? 80 : 72).Bind(menu.BackButton)
            .OnClick(garage, &GarageManager::OnBackButtonClicked).OnClick(menu, &MenuManager::OnBackButtonClicked),
        PrimaryButton({}, {
            Text(Loc(MenuText::eNext), onYellow).Fill(16, 6).Set<Label>(trailing("icon:chevron-double-right")).Bind(menu.NextButtonNextLabel),
            Text(Loc(MenuText::eRace), onYellow).Fill(16, 6).Set<Label>(trailing("icon:flag-checkered")).Hidden().Bind(menu.NextButtonRaceLabel),
        }).Named("Next").Right(24).Bottom(24).Size(host.Portrait ? 328 : NextWidth, host.Portrait ? 80 : 72).Bind(menu.NextButton)
            .OnClick(garage, &GarageManager::OnSelectVehicleClicked).OnClick(menu, &MenuManager::OnNextButtonClicked),
    };
    // clang-format on
}

} // namespace vx::screens
