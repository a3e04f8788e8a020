// The driver's record: a licence with the points that it has earned, and the log of statistics.
#include "content/screens/Loc.h"
#include "content/screens/dialogs/Dialogs.h"
#include "content/screens/dialogs/PopUpParts.h"
#include "menu/pages/StatsMenuManager.h"
#include "menu/view/MenuManager.h"

namespace vx::screens {
namespace {

using Page = StatsMenuManager;
using Figure = Ref<Label> Page::*;
using enum MenuText::Id;

// One row of the points list. Value and Points are pointers to members, not labels, so the table
// can be constant and exist before any page does; PointRow applies them to a page with the .*
// operator.
struct PointLine {
    const char* Pictogram;
    MenuText::Id Caption;
    Figure Value, Points;
};

// The rows appear in this order, and the page needs no other change for a new entry, provided that
// both of its labels are fields of Page. The value label takes the figure itself, the points label
// what it earned.
constexpr PointLine PointLines[] = {
    {"road-variant", eTotalDistance, &Page::PointTotalDistanceValueLabel, &Page::PointTotalDistanceLabel},
    {"car", eTotalOvertakes, &Page::PointTotalOvertakesValueLabel, &Page::PointTotalOvertakesLabel},
    {"flash", eMaxOvertakeCombo, &Page::PointTotalComboValueLabel, &Page::PointTotalComboLabel},
    {"swap-horizontal", eTimeInOppositeLane, &Page::PointReverseDirTimeValueLabel, &Page::PointReverseDirTimeLabel},
    {"flag-checkered", eCareerLevelReached, &Page::PointCarrierLevelValueLabel, &Page::PointCarrierLevelLabel},
    {"trophy", eMultiplayerRaceWins, &Page::PointMultiplayerRaceWinValueLabel, &Page::PointMultiplayerRaceWinLabel},
    {"cash", eMoneyEarned, &Page::PointMoneyEarnedValueLabel, &Page::PointMoneyEarnedLabel},
    {"coin", eGoldEarned, &Page::PointCoinEarnedValueLabel, &Page::CoinEarnedSpendLabel},
};

// Some captions occur in both tables but point to different labels: total distance has
// PointTotalDistanceValueLabel above and StatsTotalDistanceValueLabel here. Whoever fills the page
// must set both.
constexpr std::pair<MenuText::Id, Figure> LogLines[] = {
    {eRacesAccomplished, &Page::StatsNumberOfGamesPlayedValueLabel},
    {eTotalDriveTime, &Page::StatsTotalRaceTimeValueLabel},
    {eTotalDistance, &Page::StatsTotalDistanceValueLabel},
    {eMaxSpeed, &Page::StatsMaxSpeedValueLabel},
    {eAverageSpeed, &Page::StatsAverageSpeedValueLabel},
    {eTimeInHighSpeed, &Page::StatsHighSpeedTimeValueLabel},
    {eTimeInOppositeLane, &Page::StatsReverseDirTimeValueLabel},
    {eTotalOvertakes, &Page::StatsTotalOvertakesValueLabel},
    {eMaxOvertakeCombo, &Page::StatsTotalComboValueLabel},
    {eNumberOfNitroUsed, &Page::StatsNumberOfNitroUsedValueLabel},
    {eNumberOfCrashes, &Page::StatsNumberOfCrashesValueLabel},
    {eMultiplayerRaceWins, &Page::StatsMultiplayerRaceWinValueLabel},
    {eMoneyEarned, &Page::StatsMoneyEarnedValueLabel},
    {eMoneySpent, &Page::StatsMoneySpendValueLabel},
    {eGoldEarned, &Page::StatsCoinEarnedValueLabel},
};

// Kept to one line, because the rows give a caption a fixed height and translations differ in
// length.
constexpr TextStyle LineCaption{.Face = Typeface::eBold, .Size = 16, .Tint = Theme::Muted, .Fit = Overflow::eOneLine};
constexpr TextStyle LineValue = Styles::Caption.Sized(20).Fitted(Overflow::eOneLine);

// clang-format off
Node Licence(Page& page, MenuManager& menu) {
    // The name starts empty and is filled through PlayerNameLabel. Markup is switched off for it,
    // because a player types it and characters that look like tags must appear as they are. Its
    // right inset of 68 clears the pencil, which takes up 10 + 48 = 58. The pencil calls the menu,
    // not the page, since the menu owns the editing of the name.
    return Art(Sprites::Rounded, {.Tint = Color::Hex(0xFFD04A), .FootTint = Color::Hex(0xFFC060)}, {
        Art(Sprites::Chequers, {.Tint = Theme::Ink.WithAlpha(0.14f)}).Right(4).Bottom(8).Size(192, 48),
        Art(Sprites::Rounded, {.Tint = Theme::Ink}, {Icon("steering", Theme::Yellow).Size(72)}).Left(12).Size(96, 104),
        Text("", Styles::Title.Sized(32).Tinted(Theme::Ink).Fitted(Overflow::eOneLine), Align::Left).Left(124).Right(68).Top(10).Height(40)
            .Bind(page.PlayerNameLabel).Set<Label>([](Label& name) { name.SetReadsMarkup(false); }),
        Text(Loc(eDriverPointCaption), LineCaption.Tinted(Theme::Ink), Align::Left).Left(124).Right(12).Top(54).Height(20),
        IconText("icon:star", "0", Styles::Money.Sized(42).Tinted(Theme::Ink), Align::Left).Left(122).Right(12).Bottom(8).Height(46).Bind(page.PointTotalPointLabel),
        IconButton("pencil", Theme::Sheet).Named("EditName").Size(48).Right(10).Top(10).Bind(page.EditPlayerNameWidget)
            .OnClick(menu, &MenuManager::EditNickNameButtonClicked),
    }).Height(128);
}

// Caption and figure are stacked left, the points stand right. Both numbers read "0" until the
// page writes to the labels bound here, so a row is never blank.
Node PointRow(Page& page, const PointLine& line) {
    return Art(Sprites::Rounded, {.Tint = Theme::Raised.WithAlpha(0.7f)}, {
        Icon(line.Pictogram, Theme::Blue).Left(10).Size(28),
        Text(Loc(line.Caption), LineCaption, Align::Left).Left(48).Right(96).Top(2).Height(20),
        Text("0", LineValue, Align::Left).Left(48).Right(96).Bottom(2).Height(24).Bind(page.*line.Value),
        IconText("icon:star", "0", Styles::Money.Sized(22), Align::Right).Right(10).Size(88, 32).Bind(page.*line.Points),
    });
}

Node Points(Page& page, MenuManager& menu) {
    // The spacer adds to the column's own gaps: 4 + 2 + 4 puts 10 between the licence and the
    // first row, against 4 between rows.
    Nodes rows{Licence(page, menu), Spacer().Height(2)};
    for (const PointLine& line : PointLines) {
        rows.push_back(PointRow(page, line));
    }
    return Column({.Gap = 4}, rows);
}

Node Log(Page& page) {
    // The count comes from the table, so the index stays within it and a new entry gets its line
    // by itself. Even lines have an alpha of 0 and odd ones 0.05, which makes faint stripes that
    // start on the second line. The text stops 108 from the right, 4 short of the value, which
    // takes 12 + 92.
    return Card({.Tint = Theme::Well}, {Column({.Gap = 0}, Repeat(int(std::size(LogLines)), [&page](int i) {
        return Block(Theme::White.WithAlpha(i % 2 == 0 ? 0 : 0.05f), {
            Text(Loc(LogLines[i].first), LineCaption.Sized(17), Align::Left).Fill(12, 2).Right(108),
            Text("0", LineValue, Align::Right).Right(12).Size(92, 28).Bind(page.*LogLines[i].second),
        });
    })).Fill(2, 4)});
}

} // namespace

// The page goes straight into the controllers without AddController, so no SoundController is set
// here. It fills the labels, while the menu closes the sheet and holds it as StatsMenu; that is
// why both are needed. The sheet is built among the overlays without BuildPopUp, so it gets no
// dimmer and no SlidingPopUp.
void BuildStatsPage(const MenuHost& host) {
    auto& page = host.Controllers.Add<Page>();
    // Upright, the halves are stacked and the points get a larger share of the height, 1.12; side
    // by side, their weight is 1. The nodes are otherwise the same for both layouts.
    const Nodes halves{Points(page, host.Menu).Grow(host.Portrait ? 1.12f : 1), Log(page)};
    // The sheet measures 680 by 1200 upright and 928 by 672 across. Layout and size test the same
    // flag and must change together.
    Build(host.Overlays, Dialog(Closable(Loc(eDriverStats), host.Menu, &MenuManager::OnCloseStatsButtonClicked), {
        host.Portrait ? Column({}, halves) : Row({}, halves),
    }).Named("StatsMenu").Size(host.Portrait ? NarrowSheet : WideSheet, host.Portrait ? 1200 : 672).Bind(host.Menu.StatsMenu));
}
// clang-format on

} // namespace vx::screens
