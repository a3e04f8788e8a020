// The pages on which a race's mode, road and options are chosen, and the search for an online opponent.
#include "content/screens/Loc.h"
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuPictures.h"
#include "engine/tween/WidgetTweens.h"
#include "foundation/config/Switches.h"
#include "menu/connector/MenuManagerConnector.h"
#include "menu/connector/MenuPurchaseManager.h"
#include "menu/pages/ModeSelectionLayout.h"
#include "menu/view/Choices.h"
#include "ui/controls/ToggleAnimation.h"

namespace vx::screens {

namespace {

using Connector = MenuManagerConnector;
using Shop = MenuPurchaseManager;
using Toggles = std::vector<Ref<ToggleAnimation>>;
using Press = void (MenuManager::*)();

constexpr float Gap = 16;

// One row of the tables below. A row's index also picks its slot, its sprite or picture, and its
// entry in the view's list of toggles, so rows cannot be reordered on their own.
struct Option {
    const char* Name; ///< Of its button.
    MenuText::Id Caption;
    Press Pressed;                         ///< What the view makes of it.
    void (Connector::*Select)() = nullptr; ///< What the controller makes of it, if the view takes it.
};

using Menu = MenuManager;

// In the order of the view's groups of buttons.
constexpr Option ModeOptions[] = {
    {"Career", MenuText::eCareer, &Menu::OnCarrierModeClicked, &Connector::SelectCarrierMode},
    {"Infinite", MenuText::eInfinite, &Menu::OnInfiniteModeClicked, &Connector::SelectInfiniteMode},
    {"AgainstTime", MenuText::eAgainstTime, &Menu::OnAgainstTimeModeClicked, &Connector::SelectTimeMode},
    {"FreeRide", MenuText::eFree, &Menu::OnFreeDriveModeClicked, &Connector::SelectFreeMode},
    {"Online", MenuText::eMultiplayer, &Menu::OnMultiplayerModeClicked, &Connector::SelectMultiplayerMode}};
constexpr Option RoadOptions[] = {{"Highway", MenuText::eHighway, &Menu::OnHighwayClicked, &Connector::SelectHiwghay},
                                  {"Desert", MenuText::eDesert, &Menu::OnDesertClicked, &Connector::SelectDesert},
                                  {"City", MenuText::eCity, &Menu::OnCityClicked, &Connector::SelectCity}};
// These rows leave Select null. They go through SetsOption, which does not read it; a row given to
// TurnsPage needs one.
constexpr Option TimeOptions[] = {{"Morning", MenuText::eMorning, &Menu::OnMorningClicked},
                                  {"Evening", MenuText::eSunset, &Menu::OnEveningClicked},
                                  {"Midnight", MenuText::eNight, &Menu::OnMidnightClicked}};
constexpr Option WayOptions[] = {{"OneWay", MenuText::eOneWay, &Menu::OnOneWayClicked},
                                 {"TwoWay", MenuText::eTwoWay, &Menu::OnTwoWayClicked}};
constexpr Option OpponentOptions[] = {
    {"Random", MenuText::eRandom, &Menu::OnRandomMultiplayerRaceClicked},
    {"Friend", MenuText::eJoinWithCode, &Menu::OnInviteMultiplayerRaceClicked},
    {"Invite", MenuText::eRaceWithAFriend, &Menu::OnInviteLinkMultiplayerRaceClicked}};

/// A page laid out for one size, under its title if it has one.
Node Page(const MenuHost& host, Nodes children, std::optional<MenuText::Id> title = {}) {
    // In portrait the root is at least 720 wide, and 28 units off each side leave exactly the 664
    // of the design. A smaller room shrinks the whole page instead of rearranging it.
    Node page =
        PageArea(host, {Fitted(host.Portrait ? Vec2{664, 720} : Vec2{1200, 392}, std::move(children)).Fill(28, 0)});
    if (title) {
        const auto slash = [](float left) {
            return Art(Sprites::Solid, {.Tint = Theme::Yellow, .Slant = Theme::Slant}).Left(left).Size(12, 48);
        };
        const Node name = Text(Loc(*title), Styles::Banner.Sized(64), Align::Left).Left(56).Right().Top().Bottom();
        // The negative top lifts the title out of the page's area: 72 units high and starting 104
        // above the edge, it ends 32 units above the cards. It is added beside the fitted design,
        // so it does not shrink with it.
        page.Add({Group({slash(0), slash(20), name}).Left(48).Top(-104).Size(576, 72)});
    }
    return page;
}

/// Equal slots, each with a choice in it, and the frame that slides to the chosen one. `place` gives a slot's middle.
Node ChoiceGroup(Toggles& toggles, Vec2 size, const std::function<Vec2(int)>& place, Nodes choices) {
    // Each choice is wrapped in a slot of its own, which carries the ToggleAnimation. Binding them
    // in this order makes toggles[i] the slot of choice i, and the click handlers depend on that.
    for (int i = 0; Node & choice : choices) {
        const Vec2 at = place(i++);
        choice = Loose(Group({choice})).Size(size.x, size.y).At(at.x, at.y).With<ToggleAnimation>().Bind(toggles);
    }
    // Eight units larger than a slot, so the frame stands out by four on each side. It comes after
    // the slots in order to lie over them.
    choices.push_back(Loose(Highlight(CardSlant)).Named("Knob").Size(size.x + 8, size.y + 8));
    return Group(std::move(choices)).Then([&toggles](Object& group) {
        // Done once the group is built, since only then do the toggles and the knob exist. All
        // toggles in the list get the same frame, so a list must serve one group only.
        for (const Ref<ToggleAnimation>& toggle : toggles) {
            toggle->ToggleSprite = group.Child("Knob")->Get<Widget>();
        }
    });
}

std::function<Vec2(int)> InLine(int count, Vec2 pitch) {
    // Centres the row on zero. Three slots with a pitch of 400 stand at -400, 0 and 400; two with
    // a pitch of 296 stand at -148 and 148.
    return [=](int i) { return pitch * (float(i) - float(count - 1) / 2); };
}

/// A mode's or a road's button also tells the controller and moves the frame, if the view takes the click.
Action TurnsPage(const MenuHost& host, const Option& option, Toggles& toggles, int i) {
    // The list is captured by reference and read at the click, because it is still empty while the
    // cards are being described. It is a member of the view, as the handlers are.
    return [&menu = host.Menu, &connector = *host.Controllers.Get<Connector>(), &toggles, option, i] {
        // The view's handler is passed on as a callback instead of being called here, so that the
        // connector decides whether the click counts. If it returns false, the frame stays where
        // it was.
        if (connector.ChooseOnPage([&menu, option] { (menu.*option.Pressed)(); }, option.Select)) {
            toggles[size_t(i)]->OnClick();
        }
    };
}

// For choices that do not leave the page: the view's handler and the frame's move both follow
// every click, with no refusal to wait for.
Action SetsOption(MenuManager& menu, const Option& option, Toggles& toggles, int i) {
    return [&menu, &toggles, option, i] {
        (menu.*option.Pressed)();
        toggles[size_t(i)]->OnClick();
    };
}

// The caller adds the cover to a card's slot. The lock's Ref lets the view reach the whole cover,
// and the price's Ref just its label.
Node Lock(const MenuHost& host, const char* name, void (Shop::*buy)(), Ref<Widget>& lock, Ref<Label>& price) {
    return LockCover(price).Named(std::string("Buy") + name).Bind(lock).OnClick(*host.Controllers.Get<Shop>(), buy);
}

/// A plate with an emblem, a caption, and the player's record under it.
Node RecordTile(const char* sprite, const Option& option, MenuText::Id record, Ref<Label>& value) {
    // clang-format off
    return TileButton({.Slant = CardSlant}, {
        Art(sprite).Left(20).Size(64),
        Text(Loc(option.Caption), Styles::Heading, Align::Left).Left(96).Right(12).Height(56).Y(26),
        Text(Loc(record), Styles::Small.Sized(18), Align::Left).Left(96).Right(12).Height(22).Y(-16),
        Text("-", Styles::Money.Sized(24), Align::Left).Left(96).Right(12).Height(28).Y(-42).Bind(value),
    }).Named(option.Name);
    // clang-format on
}

Node Times(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    Nodes cards = Repeat(3, [&](int i) {
        const Node emblem = Art(Choices::Times[i]).Right(16).Top(12).Size(40);
        // The extra group gives the card a parent to which a lock can be added as a sibling.
        // Inside the card's button the lock would shrink along with it when pressed. The photo has
        // no source yet and is bound so that one can be set later.
        return Group({PictureCard(Photo({}).Bind(menu.TimeOfDayPictures), Loc(TimeOptions[i].Caption), {emblem})
                          .Named(TimeOptions[i].Name)
                          .OnClick(SetsOption(menu, TimeOptions[i], menu.TimeOfDays, i))});
    });
    // Index 0, the morning, gets no lock. The locks are added after the cards, so they lie over
    // them and receive the clicks first.
    cards[1].Add(
        {Lock(host, "Evening", &Shop::OnPurchaseEvenningClicked, menu.EveningPurchaseWidget, menu.EveningPriceLabel)});
    cards[2].Add(
        {Lock(host, "Midnight", &Shop::OnPurchaseNightClicked, menu.NightPurchaseWidget, menu.NightPriceLabel)});
    // Three cards and two gaps make 656 of the 664 units in portrait, and 1184 of the 1200 in
    // landscape.
    const Vec2 size = host.Portrait ? Vec2{208, 288} : Vec2{384, 232};
    return ChoiceGroup(menu.TimeOfDays, size, InLine(3, {size.x + Gap, 0}), cards).Top().Height(size.y);
}

Node Ways(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    const Nodes tiles = Repeat(2, [&](int i) {
        return RecordTile(Choices::Ways[i], WayOptions[i], MenuText::eHighScore,
                          i ? menu.TwoWayHighScore : menu.OneWayHighScore)
            .OnClick(SetsOption(menu, WayOptions[i], menu.WayTypes, i));
    });
    // Two tiles and the gap make 656 units in portrait and 576 in landscape, where the nitro and
    // traffic tiles share the line.
    const Vec2 size{host.Portrait ? 320 : 280, 136};
    return ChoiceGroup(menu.WayTypes, size, InLine(2, {size.x + Gap, 0}), tiles)
        .Size(2 * size.x + Gap, size.y)
        .Bind(menu.WayTypeWidget);
}

Node Opponents(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // In the order of OpponentOptions, because the index that picks the caption picks the label
    // for the wins too.
    const std::array wins{&menu.RandomMultiplayerHighScore, &menu.InviteMultiplayerHighScore,
                          &menu.InviteFriendMultiplayerHighScore};
    // The invitation is the last row of its table, so leaving it out shifts no other index. InLine
    // gets the same count and centres what remains.
    const int count = Config::Game::Multiplayer::InviteEnabled() ? 3 : 2;
    const Nodes tiles = Repeat(count, [&](int i) {
        return RecordTile(Choices::Opponents[i], OpponentOptions[i], MenuText::eWins, *wins[i])
            .OnClick(SetsOption(menu, OpponentOptions[i], menu.MultiplayerRaceTypes, i));
    });
    const Vec2 size = host.Portrait ? Vec2{632, 120} : Vec2{384, 136};
    // In portrait the tiles are stacked downwards, at 136, 0 and -136 for three. With their height
    // of 120 they take 392 of the 400 units that OptionsPage allows.
    const Vec2 pitch = host.Portrait ? Vec2{0, -size.y - Gap} : Vec2{size.x + Gap, 0};
    return ChoiceGroup(menu.MultiplayerRaceTypes, size, InLine(count, pitch), tiles)
        .Bind(menu.MultiplayerRaceTypeWidget);
}

Node Traffic(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // clang-format off
    return Card({.Tint = Theme::Raised, .Slant = CardSlant}, {
        Text(Loc(MenuText::eTrafficDensity), Styles::Heading.Sized(24)).Left(16).Right(16).Height(32).Y(26),
        SliderBar().Named("Traffic").Left(20).Right(20).Y(-20).Bind(menu.TrafficDensitySlider)
            .On(&Slider::OnChangeEvent, *host.Controllers.Get<Connector>(), &Connector::SetTraffic),
    }).Bind(menu.TrafficDensityWidget);
    // clang-format on
}

Node Spinner(MenuManager& menu, float side, Color tint, float seconds, float turn) {
    // The ring is filled to 0.7 only, because a closed ring would not be seen to turn.
    return Art(Sprites::RingThin, {.Tint = tint, .Fill = FillMode::eClockwise, .Amount = 0.7f})
        .Size(side)
        .Then([&menu, seconds, turn](Object& ring) {
            const TweenTiming timing{.Seconds = seconds, .Repeat = TweenRepeat::eLoop};
            // The tween can be created only on the built ring. Each spinner appends its own to the
            // view's list, so that the view can reach them together.
            menu.MultiplayerSearchingAnimations.emplace_back(
                ring.Add<RotationTween>(Vec3{0}, Vec3{0, 0, turn}, timing));
        });
}

} // namespace

Node ModePage(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    const Nodes cards = Repeat(std::size(ModeOptions), [&](int i) {
        // Rendering the cars takes several frames' time, so they appear one by one, once the page stands still.
        const Node cars =
            Photo({.Source = MenuPictures::ModeCars(i), .Slant = CardSlant}).Alpha(0).Then([i](Object& photo) {
                // The delays run from 0.22 seconds for the first card to 0.22 + 4 * 0.07 = 0.5 for
                // the fifth, which is fully visible at 0.65.
                photo.Add<AlphaTween>(0.0f, 1.0f, TweenTiming{.Seconds = 0.15f, .Delay = 0.22f + 0.07f * float(i)});
            });
        const Node emblem =
            Art(Sprites::Disc, {.Tint = Theme::Glass}, {Art(Choices::Modes[i], {.Tint = Theme::Yellow}).Size(36)});
        // A low card would hide the cars behind its caption.
        const Node picture = Photo({.Source = MenuPictures::ModeRoad(i)}, {cars}).Top().Bottom(host.Portrait ? 64 : 0);
        return PictureCard(picture, Loc(ModeOptions[i].Caption), {Node(emblem).Left(28).Top(12).Size(56)})
            .Named(ModeOptions[i].Name)
            .OnClick(TurnsPage(host, ModeOptions[i], menu.RaceModes, i));
    });
    Node group = Group();
    if (host.Portrait) {
        // Two columns and three rows: 0 and 1 at the top, 2 and 3 in the middle, and 4 alone in
        // the centre of the last row, at 0, -244. The pitch of 244 is the card's 228 plus the gap,
        // and the rows together take 716 of 720 units.
        const auto inPairs = [](int i) { return Vec2{i == 4 ? 0 : i % 2 ? 168 : -168, 244 - 244 * (i / 2)}; };
        group = ChoiceGroup(menu.RaceModes, {316, 228}, inPairs, cards).Then([&menu](Object&) {
            // Relies on the online mode being last in ModeOptions. Since it is alone in its row,
            // hiding it leaves the other four in place.
            menu.RaceModes.back()->Owner().SetActive(Config::Game::Multiplayer::MultiplayerEnabled());
        });
    } else {
        // Five cards at a pitch of 240 reach 4 * 240 + 224 = 1184 units. spacing5 below repeats
        // that pitch, so the two should change together.
        group = ChoiceGroup(menu.RaceModes, {224, 384}, InLine(5, {240, 0}), cards)
                    .With<ModeSelectionLayout>([&menu](auto& row) {
                        row.spacing4 = 264;
                        row.spacing5 = 240;
                        // Follows the order of ModeOptions. The loop pairs slots and toggles by
                        // index alone, so a swapped entry would compile and hand the layout the
                        // wrong card.
                        const std::array slots{&row.carrierMode, &row.infiniteMode, &row.timeAgainstMode, &row.freeMode,
                                               &row.multiplayerMode};
                        for (size_t i = 0; i < slots.size(); ++i) {
                            *slots[i] = menu.RaceModes[i]->Owner();
                        }
                    });
    }
    return Page(host, {group}, MenuText::eRaceMode).Named("ModePage").Bind(menu.ModeSelectionMenu);
}

Node RoadPage(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // As in Times, a group around each card leaves room for a lock beside the button.
    Nodes cards = Repeat(std::size(RoadOptions), [&](int i) {
        // The city looks its best at sunset.
        return Group({PictureCard(Photo({.Source = MenuPictures::Road(i, i == 2 ? 1 : 0)}), Loc(RoadOptions[i].Caption))
                          .Named(RoadOptions[i].Name)
                          .OnClick(TurnsPage(host, RoadOptions[i], menu.Levels, i))});
    });
    // The highway, at index 0, has no lock. Each lock has to go to the card of the road that its
    // purchase handler buys.
    cards[1].Add(
        {Lock(host, "Desert", &Shop::OnPurchaseDesertClicked, menu.DesertPurchaseWidget, menu.DesertPriceLabel)});
    cards[2].Add({Lock(host, "City", &Shop::OnPurchaseCityClicked, menu.CityPurchaseWidget, menu.CityPriceLabel)});
    // Stacked downwards in portrait, from 244 to -244, and side by side in landscape. The three
    // take 716 of 720 units in height or 1184 of 1200 in width.
    const Node group = host.Portrait ? ChoiceGroup(menu.Levels, {648, 228}, InLine(3, {0, -244}), cards)
                                     : ChoiceGroup(menu.Levels, {384, 384}, InLine(3, {400, 0}), cards);
    return Page(host, {group}, MenuText::eTrack).Named("RoadPage").Bind(menu.TrackSelectionMenu);
}

Node OptionsPage(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // In landscape the line adds up to 576 + 288 + 288 and two gaps, 1184 units. In portrait the
    // column is 136 + 112 + 112 and two gaps, 392 units.
    const Vec2 extra = host.Portrait ? Vec2{632, 112} : Vec2{288, 136};
    const Nodes offline{Ways(host),
                        NitroOffer(host, menu.OptionsNitroOnOff).Size(extra.x, extra.y).Bind(menu.UseNitroWidget),
                        Traffic(host).Size(extra.x, extra.y)};
    const Node line = host.Portrait ? Column({.Gap = Gap, .Justify = 0, .Reflows = true}, offline)
                                    : Row({.Gap = Gap, .Reflows = true}, offline);
    // The offline options and the opponents stand in the same room and would overlap if shown
    // together. Their widgets are bound to the view one by one, so it can show either set. Above
    // them the times take 288 units in portrait, which leaves 32 between the two parts.
    const Node lower =
        Group({line, Opponents(host)}).Bottom().Height(host.Portrait ? 400 : 136).X(host.Portrait ? 0 : -16);
    return Page(host, {Times(host), lower}).Named("OptionsPage").Bind(menu.ScenerioOptionsMenu);
}

// The two rings turn in opposite directions and at different speeds around the globe. Both labels
// start empty and are bound for the view to fill, and the time starts hidden as well. The card's
// 624 by 376 units fit both designs, so it needs no case for portrait.
Node SearchPage(const MenuHost& host) {
    MenuManager& menu = host.Menu;
    // clang-format off
    return Page(host, {
        Card({.Slant = CardSlant}, {
            Group({
                Spinner(menu, 192, Theme::Yellow, 1.2f, -360),
                Spinner(menu, 152, Theme::Blue, 1.8f, 360),
                Icon("earth").Size(96),
            }).Size(192).Y(64),
            Text("", Styles::Title).Size(528, 56).Y(-80).Bind(menu.MultiplayerSearchingLabel),
            Text("", Styles::Digits.Sized(40).Tinted(Theme::Yellow)).Size(200, 48).Y(-136).Hidden().Bind(menu.MultiplayerSearchingTimeLabel),
        }).Size(624, 376),
    }).Named("SearchPage").Bind(menu.MultiplayerSearchingMenu);
    // clang-format on
}

} // namespace vx::screens
