// The career's list: a card for each stage, with its road, its goal, its stars and its prizes.
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuPictures.h"
#include "menu/career/MenuCarrierItem.h"
#include "menu/career/MenuCarrierManager.h"
#include "player/CarrierInfo.h"
#include "player/GameScenario.h"
#include "ui/controls/UIScrolClickItem.h"
#include "ui/controls/UIScrollClickItemManager.h"

#include <fmt/format.h>

namespace vx::screens {

namespace {

constexpr Vec2 CardSize{208, 312};
constexpr float PictureHeight = 136;

// A dark star stays as the empty place, and the yellow one that fills it is added to the marks,
// for the item to show or hide.
Node Star(float x, std::vector<Ref<Widget>>& marks) {
    return Icon("star", Theme::Well.WithAlpha(0.75f))
        .Add({Icon("star", Theme::Yellow).Fill().Bind(marks)})
        .Size(40)
        .Top(6)
        .Right(x);
}

/// Covers the emblem of a prize that has been won.
Node Tick() { return Art(Sprites::Disc, {.Tint = Theme::Green}, {Icon("check", Theme::Ink).Size(22)}); }

// The tick is 32 across and starts at -2, so it overlaps the 28 wide emblem by 2 on either side.
// The amount begins at 36, clear of it.
Node Prize(Node emblem, Ref<Label>& amount, Node tick) {
    // clang-format off
    return Group({
        emblem.Left().Size(28),
        Text("", Styles::Money.Sized(24), Align::Left).Left(36).Right().Top().Bottom().Bind(amount),
        tick.Left(-2).Size(32),
    }).Bottom(8).Height(32);
    // clang-format on
}

// Binds the card's parts to the item. The first star and the cash tick go into EnabledMarkList,
// the second star and the coin tick into Enabled2MarkList, so a star and its prize change
// together.
Node StageCard(MenuCarrierItem& item, const CarrierInfo& stage, UIScrollClickItemManager& list) {
    // The road is looked up by the stage's level type. Times of day count from 1 in the stage but
    // from 0 in the pictures, hence the -1 below.
    const int road = GameScenario::Instance().GetLevelIndex(stage.LevelType);
    // clang-format off
    return Art(Sprites::Rounded, {.Tint = Color::Hex(0x1B2232)}, {
        Photo({.Source = MenuPictures::Road(road, stage.TimeOfDayType - 1), .CornerRadius = 6}, {
            Art(Sprites::Solid, {.Tint = Theme::Night.WithAlpha(0.45f)}, {Icon("lock").Size(56).Y(-12)}).Bind(item.DisabledMarkList),
            Star(44, item.EnabledMarkList),
            Star(6, item.Enabled2MarkList),
            Art(Sprites::Disc, {.Tint = Theme::Glass}, {Art("").Size(32).Bind(item.LevelSprite)}).Left(8).Top(8).Size(48),
        }).Top().Height(PictureHeight),
        Text("", Styles::Heading.Sized(32), Align::Left).Left(16).Right(12).Top(PictureHeight + 4).Height(40).Bind(item.LevelName),
        Text("", Styles::Small.Sized(16), Align::Left).Left(16).Right(8).Top(PictureHeight + 44).Height(40).Bind(item.PerformanceRating),
        Text("", Styles::Money.Sized(32), Align::Left).Left(16).Right(12).Top(PictureHeight + 84).Height(36).Bind(item.PerformanceRatingValue),
        Block(Theme::Hairline).Left(12).Right(12).Bottom(50).Height(2),
        Prize(Art(Sprites::Cash), item.PriceValueLabel, Tick().Bind(item.EnabledMarkList)).Left(16).Width(104),
        Prize(Art(Sprites::Coin).Bind(item.BonusSprite), item.BonusValueLabel,
              Tick().Bind(item.Enabled2MarkList).Bind(item.BonusValueCompletedCheckSprite)).Right(8).Width(68),
    }).Named(fmt::format("Stage{}", stage.Index)).Size(CardSize.x, CardSize.y).With<UIScrolClickItem>([&](UIScrolClickItem& entry) {
        entry.Manager = list;
        entry.ItemName = stage.Name.Get();
        entry.ID = stage.Index;
    });
    // clang-format on
}

} // namespace

Node CareerPage(const MenuHost& host) {
    auto& career = *host.Controllers.Get<MenuCarrierManager>();
    // Beside the cards, not on them: an outline binds its widgets to components that exist already.
    Object& records = host.Controllers.AddChild("Stages");
    // The list and the items of the stages sit together on this one object, and the cards are
    // bound to them from outside.
    auto& list = records.Add<UIScrollClickItemManager>();
    career.CarrierModeSelectorObject = records;

    GameScenario::Instance(); // Makes the career's table.
    Nodes cards;
    for (const CarrierInfo* stage : CarrierInfo::GetCarrierInfoList()) {
        auto& item = records.Add<MenuCarrierItem>();
        item.mManager = career;
        // Taken before the card is pushed, so the items count 1, 2, 3 in the order of the list.
        // The card's click entry carries stage.Index instead.
        item.ID = int(cards.size()) + 1;
        cards.push_back(StageCard(item, *stage, list));
    }
    // Four larger than a card each way, so the outline shows 2 units on every side of the one it
    // marks.
    const Node highlight = Loose(Highlight()).Size(CardSize.x + 4, CardSize.y + 4).Bind(list.CurrentActiveSprite);
    Node window = ScrollList({.Overlays = {highlight}}, std::move(cards)).Named("Stages");
    Node nitro = NitroOffer(host, host.Menu.CarrierNitroOnOff).Bottom();
    if (host.Portrait) {
        // The fitted area is 420 by 328, wide enough for two cards of 208. The 136 kept free below
        // holds the nitro offer, 112 tall, with 24 to spare.
        window = Fitted({420, CardSize.y + 16}, {window}, Align::Centre, 1.6f).Left(24).Right(24).Top(16).Bottom(136);
        // Setters change the node itself, so nothing needs to be assigned back.
        nitro.Size(632, 112);
    } else {
        // The extra 16 leaves the highlight, 316 tall against the card's 312, room above and
        // below.
        window.Left(24).Right(24).Top(-4).Height(CardSize.y + 16);
        nitro.Right(32).Size(320, 60);
    }
    return PageArea(host, {window, nitro}).Named("CareerPage").Bind(host.Menu.CarrierSelectionMenu);
}

} // namespace vx::screens
