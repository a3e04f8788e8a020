// Before an online race: the two drivers' cards face each other, over the buttons to quit, buy nitro and get ready.
#include "content/screens/Loc.h"
#include "content/screens/results/Results.h"
#include "game/results/UIMultiplayerStartMenu.h"
#include "localisation/LabelIds.h"
#include "toolkit/screens/Kit.h"

namespace vx::screens {

namespace {

using Page = UIMultiplayerStartMenu;

// clang-format off
Node Figure(const Words& caption, Ref<Label>& value, std::string name) {
    // The value comes by reference because Bind stores the new label in the page's own field; the
    // "0" stands until the page writes there.
    return Group({
        Text("0", Styles::Title.Sized(34)).Top().Bind(value).Named(std::move(name)),
        Text(caption, Styles::Small.Sized(15)).Left().Right().Bottom().Height(40),
    });
}

/// The names of a card's widgets in the scene.
struct CardNames {
    // The two tables below are filled by position and all the fields have one type, so a swapped
    // pair would compile and give widgets each other's names.
    const char *Name, *Ready, *Nitro, *Avatar, *Rating, *Wins, *Score, *Car;
};
constexpr CardNames PlayerCard{"PlayerLabel", "PlayerReadyLabel", "PlayerNitroSprite", "PlayerAvatar",
    "PlayerPerformanceRating", "PlayerMultiplayerRaceWins", "PlayerDriverScore", "PlayerVehicleSprite"};
constexpr CardNames OpponentCard{"OpponentLabel", "OpponentReadyLabel", "OpponentNitroSprite", "OpponentAvatar",
    "OpponentPerformanceRating", "OpponentMultiplayerRaceWins", "OpponentDriverScore", "OpponentVehicleSprite"};

/// One player's card.
Node DriverCard(Page::Side& side, const CardNames& names, Color accent, bool facesLeft) {
    // Both drivers go through this one function, so a change here alters both cards. The side
    // supplies the references to fill, and facesLeft mirrors the car so that the two point at each
    // other. The glow comes first to lie behind the rest.
    return Card({.Tint = Theme::Sheet, .Accent = accent}, {
        Art(Sprites::Glow, {.Tint = accent.WithAlpha(0.3f), .Stretches = true}).Size(380, 220).Y(16),
        Avatar(side.Avatar, 64).Left(24).Top(16).Named(names.Avatar),
        Text("", Styles::Heading.Sized(32), Align::Left).Left(104).Right(64).Top(14).Bind(side.NameLabel).Named(names.Name),
        Text("", Styles::Caption.Tinted(accent), Align::Left).Left(104).Right(64).Top(52).Bind(side.ReadyLabel)
            .Named(names.Ready),
        Icon("fire").Size(44).Right(16).Top(24).Bind(side.NitroSprite).Named(names.Nitro),
        Art("", {.Mirrored = facesLeft}).Size(352, 176).Y(8).Bind(side.VehicleSprite).Named(names.Car),
        Row({.Gap = 8}, {
            Figure(Loc(GameText::ePerformanceRating), side.PerformanceRating, names.Rating),
            Figure(Loc(GameText::eMultiplayerWins), side.MultiplayerRaceWins, names.Wins),
            Figure(Loc(GameText::eDriverPointTwoLines), side.DriverScore, names.Score),
        }).Left(20).Right(12).Bottom(12).Height(84),
    }).Size(400, 384);
}

// Starts full, with Value at 1. The page receives the ring's front sprite through the pointer, and
// can so run it down as time passes.
Node TimeRing(Ref<Sprite>& ring, Color tint) { return RingMeter({.Tint = tint, .Value = 1, .Foreground = &ring}).Size(32).Left(20); }

// Under the quit button the penalty and the word for free share one place, as do the price and the
// word for free under the nitro button. The page holds a reference to each, so that it can show
// the one that applies. BuyNitroButton is the whole group, so hiding it takes the price along.
Node Actions(Page& page) {
    const TextStyle note = Styles::Money.Sized(24).Shadowed();
    return Row({.Gap = 16}, {
        Group({
            SecondaryButton({.Text = Loc(GameText::eQuit), .TextSize = 24}, {TimeRing(page.QuitTimeOutSprite, Theme::Red)})
                .Left().Right().Top().Named("LeaveRace").OnClick(page, &Page::OnQuitButtonClicked),
            IconText(Sprites::Cash, "-500", note.Tinted(Theme::Red)).Bottom().Bind(page.PenaltyQuitWidget),
            Text(Loc(GameText::eFree), note.Tinted(Theme::Green)).Bottom().Bind(page.FreeToQuitWidget),
        }),
        Group({
            SecondaryButton({.Text = Loc(GameText::eBuyNitro), .Icon = "icon:fire"}).Left().Right().Top().Named("BuyNitro")
                .OnClick(page, &Page::OnBuyNitroButtonClicked),
            IconText(Sprites::Coin, "1", note).Bottom().Bind(page.NitroPriceWidget),
            Text(Loc(GameText::eFree), note).Bottom().Bind(page.FreeNitroWidget),
        }).Bind(page.BuyNitroButton),
        PrimaryButton({.Text = Loc(GameText::eReady)}, {TimeRing(page.ReadyTimeOutSprite, Theme::Ink)}).Width(256).Top()
            .Named("Ready").Bind(page.ReadyButton).OnClick(page, &Page::OnReadyButtonClicked),
    }).Left().Right().Bottom().Height(100);
}

} // namespace

UIMultiplayerStartMenu& BuildOnlineStart(Object& root, bool portrait) {
    Object& layer = Build(root, Group().Named("OnlineStart"));
    // Added before the outline is built, since the cards and buttons bind to its fields and
    // methods.
    auto& page = layer.Add<Page>();
    // Half the way between the two cards. In landscape they stand at x = -256 and 256. In portrait
    // y = -248 puts the player at 64 + 248 = 312, above, and the opponent at -184, below. Either
    // way a gap of 112 is left between the cards for the disc of 96.
    const Vec2 apart = portrait ? Vec2{0, -248} : Vec2{256, 0};
    // Lifts the cards off the middle to make room for the buttons: in both layouts 128 stays free
    // under the lower card, and the row of buttons takes 100.
    constexpr float CardsY = 64;
    // Later children lie over earlier ones, so the backdrop comes first and the disc follows the
    // cards. The frame is bound as MainWidget, which lets the page show or hide all of it at once.
    Build(layer, Group({
        Art(Sprites::RoundedLarge, {.Tint = Theme::Night.WithAlpha(0.85f)}).Fill(portrait ? -8 : -20, -20),
        DriverCard(page.Player, PlayerCard, Theme::Yellow, false).At(-apart.x, CardsY - apart.y),
        DriverCard(page.Opponent, OpponentCard, Theme::Blue, true).At(apart.x, CardsY + apart.y),
        Art(Sprites::Disc, {.Tint = Theme::Night}, {Text("VS", Styles::Title.Sized(44))}).Size(96).Y(CardsY),
        Text("4", Styles::Banner.Sized(112).Tinted(Theme::Yellow)).Size(120).Right(68).Bottom(-4).Bind(page.StartingLabel),
        Actions(page),
    }).Size(portrait ? 688 : 912, portrait ? 1008 : 512).Bind(page.MainWidget));
    return page;
}
// clang-format on

} // namespace vx::screens
