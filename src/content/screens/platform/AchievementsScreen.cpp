// The achievements, all on one sheet: those that are earned in colour, the rest dim.
#include "content/screens/platform/PlatformKit.h"
#include "engine/text/Utf8.h"
#include "platform/games/GamePages.h"
#include "services/games/AchievementTable.h"

namespace vx::screens::platform {
namespace {

struct Kind {
    const char* Icon;
    Color Tint;
    const char* Goal;
    float Unit; ///< Of the goal's number, in the threshold's.
};

/// By EACHIEVEMENTTYPE.
constexpr Kind Kinds[] = {
    {"speedometer", Theme::Yellow, "SpeedGoal", 1},
    {"flash", Theme::Green, "ComboGoal", 1},
    {"road-variant", Theme::Blue, "DistanceGoal", 1000},
};

Node Achievement(const AchievementRow& row, bool earned) {
    // The enum's value is the index, so Kinds needs one entry for each type, in the enum's order.
    const Kind& kind = Kinds[int(row.Type)];
    // The threshold is turned into the goal's unit and cut to a whole number: for a distance, 5000
    // shows as 5 and 2500 as 2. The pattern comes from Say, so it is parsed at run time and must
    // accept one whole number.
    const std::string goal = fmt::format(fmt::runtime(Say(kind.Goal)), int(row.Threshold / kind.Unit));
    const TextStyle title = Styles::Heading.Sized(20).Tinted(earned ? Theme::White : Theme::Muted);
    // clang-format off
    return Card({.Tint = earned ? Theme::Raised : Theme::Well.WithAlpha(0.35f)}, {
        Art(Sprites::Disc, {.Tint = earned ? kind.Tint : Theme::Raised}, {
            Icon(kind.Icon, earned ? Theme::Ink : Theme::Muted.WithAlpha(0.6f)),
            Art(Sprites::Disc, {.Tint = Theme::Sheet}, {
                Icon(earned ? "check" : "lock", earned ? kind.Tint : Theme::Muted).Size(16),
            }).Size(24).Right(-4).Bottom(-4),
        }).Size(52).Left(10),
        Text(Utf8::ToUpper(row.Title), title, Align::Left).Left(76).Right(8).Height(44).Y(12),
        Text(goal, Styles::Body.Sized(17).Tinted(earned ? kind.Tint : Theme::Muted.WithAlpha(0.8f)), Align::Left).Left(76).Right(8).Height(24).Y(-22),
    });
    // clang-format on
}

// With no achievements the divisor is raised to 1, so the bar gets 0 and not the undefined 0 / 0.
Node Tally(int earned, int count) {
    // clang-format off
    return Group({
        IconText("icon:trophy", fmt::format("{} / {}", earned, count), Styles::Money).Top(8).Height(40),
        Bar({.Value = float(earned) / float(std::max(count, 1))}).Left(24).Right(24).Bottom(16),
    });
    // clang-format on
}

void LayOut(games::AchievementsPage& page) {
    // The page's list and the table are matched by index, and taking the shorter length keeps both
    // lookups in range.
    const int count = int(std::min(page.EarnedAt.size(), AchievementTable.size()));
    Nodes cells = Repeat(
        count, [&](int index) { return Achievement(AchievementTable[index], page.EarnedAt[index].has_value()); });
    // The tally is one more cell after the achievements, so it takes the next free place in the
    // three-column grid.
    cells.push_back(Tally(int(std::ranges::count_if(page.EarnedAt, &std::optional<DateTime>::has_value)), count));
    ShowDialog(page, Say("Achievements"), {928, 664}, {Grid({.Columns = 3, .Gap = Vec2{8}}, std::move(cells))});
}

} // namespace

void AddAchievementsScreen() { ScreenLayout<games::AchievementsPage>::Set(LayOut); }

} // namespace vx::screens::platform
