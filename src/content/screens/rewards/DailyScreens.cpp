// The calendar of daily gifts with its claim widgets, and the same calendar for the two pages kept in reserve.
#include "content/screens/Loc.h"
#include "content/screens/dialogs/PopUpParts.h"
#include "content/screens/rewards/PrizeArt.h"
#include "content/screens/rewards/Rewards.h"
#include "menu/rewards/DailyBonusController.h"
#include "menu/rewards/DailyGiftsClaimWidget.h"
#include "menu/rewards/DailyGiftsController.h"
#include "menu/rewards/DailyGiftsControllerNoAds.h"
#include "menu/view/MenuManager.h"

#include <fmt/format.h>

namespace vx::screens {
namespace {

using Depths = DailyGiftsControllerNoAds::Depths;

// Has to be a multiple of DaysInRun, because Calendar fills whole runs. With 12, its loop would
// begin a run at day 11 and ask for day 15, past the end of the elements.
constexpr int Days = 10;
/// Each run of this many days ends on a grand prize.
constexpr int DaysInRun = 5;
constexpr float CellHeight = 240, CellGap = 12;

// What tells one calendar from another. CashOnly hides the gold line and shifts the cash label
// towards the space this frees.
struct CalendarDesc {
    std::string Name;
    bool CashOnly = false;
    std::string ClaimIcon{};
};

// clang-format off
/// The heaps lie under the labels, so that they come and go with them.
Node CellPrize(DailyGiftsElement& cell, int day, bool cashOnly, bool wide) {
    // Whole-number division spreads the days over the heap sizes: day 1 gives 1, day 4 gives 1 + 9
    // / 9 = 2, and day 7 gives 3. Day 10 gives 4, which the std::min below brings back to
    // LargestHeap.
    const int heap = 1 + (day - 1) * PrizeArt::LargestHeap / (Days - 1);
    return Group({
        Text("", Styles::Money.Sized(32).Tinted(Theme::White).Shadowed()).Size(136, 36).Y(cashOnly ? -44 : -27).Bind(cell.MoneyLabel).Add({
            Art(PrizeArt::CashHeap(std::min(heap, PrizeArt::LargestHeap))).Size(120, 90).Y(57),
        }),
        IconText(Sprites::Coin, "", Styles::Money.Sized(24)).Size(136, 28).Y(-57).Hidden(cashOnly).Bind(cell.GoldLabel),
        Art("").Size(wide ? 336 : 192, wide ? 168 : 96).Hidden().Bind(cell.CarSprite),
    }).Top(36).Bottom(52);
}

// Lays out all the states of a day at once: timer, loading note, taken cover and claim button.
// These four start hidden and are bound to the day's element, so a new cell shows its prize and
// nothing of its state until the page switches one on. The claim button and the group around it
// both call GetDayBonus, so a tap beside the button counts too.
Node Cell(DailyStreakPage& page, int day, const CalendarDesc& desc, bool portrait) {
    DailyGiftsElement& cell = page.DailyGiftsElements[size_t(day - 1)];
    // With runs of five, days 5 and 10 are the grand ones.
    const bool isGrand = day % DaysInRun == 0;
    const Color tint = isGrand ? PrizeArt::Purple : Color::Hex(0x33436B);
    return Art(Sprites::Rounded, {.Tint = tint, .FootTint = Color::Hex(0x70708C)}, {
        isGrand ? Clip({PrizeArt::Rays(Color::Hex(0xFFC8FF)).Size(portrait ? 560 : 300).Y(8)}).Fill(2)
                : Art(Sprites::Glow, {.Tint = Theme::Blue.WithAlpha(0.3f)}).Size(144).Y(32),
        Art(Sprites::Frame, {.Tint = Theme::White.WithAlpha(0.22f), .FootTint = Theme::White.WithAlpha(0.3f)}),
        Text(Loc(MenuText::eDay, fmt::format(" {}", day)), Styles::Heading.Sized(24).Shadowed()).Left(8).Right(8).Top(6).Height(30),
        CellPrize(cell, day, desc.CashOnly, portrait && isGrand),
        Art(Sprites::Rounded, {.Tint = Theme::Well}, {
            IconText("icon:timer", "", Styles::Caption.Sized(19).Tinted(Theme::Muted).Fitted(Overflow::eOneLine)).Fill(4, 2).Hidden().Bind(cell.TimeLabel),
            Text(Loc(MenuText::eLoadingAd), Styles::Small.Tinted(Theme::Blue)).Fill(4, 0).Hidden().Bind(cell.LoadingAdLabel),
        }).Left(8).Right(8).Bottom(8).Height(40),
        Art(Sprites::Rounded, {.Tint = Theme::Night.WithAlpha(0.62f)}, {
            Art(Sprites::Disc, {.Tint = Theme::Green, .FootTint = Color::Hex(0x90B0A0)}, {Icon("check").Size(44)}).Size(64).Y(32),
            Text(Loc(MenuText::eTaken), Styles::Heading.Sized(22).Tinted(Theme::Green)).Left(12).Right(12).Bottom(12).Height(32),
        }).Hidden().Bind(cell.DoneLabel),
        Group({
            Art(Sprites::Shadow, {.Tint = Theme::Yellow.WithAlpha(0.8f)}).Fill(-20),
            Highlight(),
            PrimaryButton({.Text = Loc(MenuText::eGet), .Icon = desc.ClaimIcon, .TextSize = 26}).Named("Get").Width(portrait && isGrand ? 240 : 132).Bottom(10).Height(42)
                .OnClick(page, &DailyStreakPage::GetDayBonus).Then([](Object& button) { AddPulse(button); }),
        }).Hidden().Depth(1).Bind(cell.GetButton).OnClick(page, &DailyStreakPage::GetDayBonus),
    }).Named(fmt::format("Day{}", day));
}

/// A run of days to a line; upright, its grand prize has a line of its own.
Node Calendar(DailyStreakPage& page, const CalendarDesc& desc, bool portrait) {
    // Comes before the first cell is made, because Cell indexes this array and takes references to
    // its elements.
    page.DailyGiftsElements.resize(Days);
    Nodes lines;
    // The first pass lays out days 1 to 4 and the grand day 5, the second days 6 to 9 and day 10.
    for (int first = 1; first <= Days; first += DaysInRun) {
        Nodes cells = Repeat(DaysInRun - 1, [&](int i) { return Cell(page, first + i, desc, portrait); });
        Node grand = Cell(page, first + DaysInRun - 1, desc, portrait);
        // Lying flat, the grand prize ends the same row and takes a larger share of its width.
        if (!portrait) {
            cells.push_back(grand.Grow(1.25f));
        }
        lines.push_back(Row({.Gap = CellGap}, cells));
        if (portrait) {
            lines.push_back(grand);
        }
    }
    // A column of n lines has n - 1 gaps, so one gap is taken off again. Flat there are 2 lines, 2
    // * 252 - 12 = 492; upright there are 4, 4 * 252 - 12 = 996, both before DialogChrome.
    const float height = float(lines.size()) * (CellHeight + CellGap) - CellGap + DialogChrome;
    return Dialog(Closable(Loc(MenuText::eDailyGift), page, &DailyStreakPage::OnCloseButtonClicked), {Column({.Gap = CellGap}, lines)})
        .Size(portrait ? NarrowSheet : WideSheet, height).Depth(Depths::Calendar);
}

// Nests the art in its label as CellPrize does, so hiding the label of a missing prize hides its
// heap too. 224 by 168 keeps the 4 to 3 shape of the heap sprites.
Node Heap(const std::string& sprite, Color tint, Ref<Label>& label) {
    return Text("", Styles::Money.Sized(56).Tinted(tint).Shadowed(3)).Size(224, 64).Y(-88).Bind(label).Add({Art(sprite).Size(224, 168).Y(116)});
}

// One sheet for both claim widgets. The plain claim button is there either way, but gives up the
// primary look when the multiplied claim stands beside it.
Node ClaimSheet(DailyGiftsClaimWidget& claim, bool withVideo) {
    const ButtonDesc get{.Text = Loc(MenuText::eGet)};
    Nodes buttons{(withVideo ? SecondaryButton(get) : PrimaryButton(get)).Named("Claim").OnClick(claim, &DailyGiftsClaimWidget::OnClaimButtonClicked)};
    if (withVideo) {
        buttons.push_back(PrimaryButton({.Text = Loc(MenuText::eGet, fmt::format(" x{}", DailyGiftsClaimWidget::VideoFactor)), .Icon = "icon:movie"})
            .Named("ClaimTripled").Width(280).OnClick(claim, &DailyGiftsClaimWidget::OnClaimWithAdsButtonClicked).Then([](Object& button) { AddPulse(button, 1.04f); }));
    }
    return Dialog({.Title = Loc(MenuText::eDailyGift)}, {
        Clip({PrizeArt::Rays(Theme::Yellow).Size(640).Y(56)}).Fill(-22),
        Group({
            Heap(PrizeArt::CashHeap(PrizeArt::LargestHeap), Theme::White, claim.MoneyLabel).X(-128),
            Heap(PrizeArt::GoldHeap(PrizeArt::LargestHeap), Theme::Yellow, claim.GoldLabel).X(128),
            Art("").Size(512, 256).Bind(claim.CarSprite),
        }).Top().Bottom(88),
        Row({.Gap = 24}, buttons).Bottom().Height(64),
    }).Size(624, 480).Depth(Depths::Claim).Bind(claim.RootWidget);
}
// clang-format on

Object& BuildCalendar(const MenuHost& host, DailyStreakPage& page, const CalendarDesc& desc) {
    // The depths belong to DailyGiftsControllerNoAds but serve all the calendars built here, so a
    // change to them there moves every one. FilterSprite has to be set by the time the pop-up is
    // built.
    Object& layer = BuildPopUp(host.PopUps, page, desc.Name, Calendar(page, desc, host.Portrait));
    page.FilterSprite->SetDepth(Depths::Filter);
    return layer;
}

// Puts the claim component on the calendar's own layer. BuildDailyPages calls this twice with the
// same layer, which then carries two claim widgets, each with its own sheet.
DailyGiftsClaimWidget& BuildClaim(const MenuHost& host, Object& layer, bool withVideo) {
    auto& claim = layer.Add<DailyGiftsClaimWidget>();
    claim.SoundController = host.Sounds;
    Object& sheet = Build(layer, ClaimSheet(claim, withVideo));
    // The handler keeps a reference to the sheet, which is also named as the subscriber.
    claim.OnCelebrateEvent.Subscribe(&sheet, [&sheet] { PrizeArt::ThrowConfetti(sheet); });
    return claim;
}

} // namespace

void BuildDailyPages(const MenuHost& host) {
    // This calendar alone gets claim widgets, one plain and one with the video offer. They need
    // the layer that BuildCalendar returns, so the calendar is built first.
    auto& gifts = AddController<DailyGiftsControllerNoAds>(host);
    Object& layer = BuildCalendar(host, gifts, {.Name = "DailyGifts"});
    gifts.ClaimWidget = BuildClaim(host, layer, false);
    gifts.ClaimWidgetWithAd = BuildClaim(host, layer, true);
    host.Menu.mDailyGiftsController = gifts;

    auto& bonus = AddController<DailyBonusController>(host);
    BuildCalendar(host, bonus, {.Name = "DailyBonus", .CashOnly = true});
    host.Menu.mDailyBonusController = bonus;

    BuildCalendar(host, AddController<DailyGiftsController>(host), {.Name = "VideoGifts", .ClaimIcon = "icon:movie"});
}

} // namespace vx::screens
