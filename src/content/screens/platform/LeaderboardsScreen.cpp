// The leaderboards: a tab for each down the left, and the chosen one's best drivers beside them.
#include "content/screens/platform/PlatformKit.h"
#include "engine/text/Markup.h"
#include "platform/games/GamePages.h"
#include "services/games/GameServiceInterface.h"

namespace vx::screens::platform {
namespace {

using games::LeaderboardsPage;

// Entry n holds the colour for rank n + 1, so the order here is first, second, third. RankingRow
// takes the number of medals from the array's length.
constexpr Color Medals[] = {Theme::Yellow, Color::Hex(0xD5DCE8), Color::Hex(0xD98B4F)};
constexpr float RowHeight = 56;
// The dialog's height in LayOut uses this gap too: n rows need n * (56 + 8) - 8, as there is one
// gap fewer than rows. Ten rows would take 632.
constexpr StackDesc Rows{.Gap = 8, .Justify = 0};

// Groups digits from the right, so an insertion never shifts a place still to be visited: 1234567
// becomes "1234 567" at 4, then "1 234 567" at 1.
std::string InThousands(int64_t score) {
    std::string digits = std::to_string(score);
    // A minus sign moves the limit to 1, so that no space follows it: -123456 stops after "-123
    // 456".
    for (int at = int(digits.size()) - 3; at > (score < 0 ? 1 : 0); at -= 3) {
        digits.insert(size_t(at), " ");
    }
    return digits;
}

Node RankingRow(const games::Ranking& ranking) {
    // Ranks must count from 1, since Rank - 1 is the index: rank 3 takes the last medal and rank 4
    // the plain disc.
    const bool hasMedal = ranking.Rank <= std::ssize(Medals);
    const Color own = ranking.IsOwn ? Theme::Yellow : Theme::White;
    // clang-format off
    return Card({.Tint = Theme::Raised.WithAlpha(ranking.IsOwn ? 1 : 0.5f), .Accent = ranking.IsOwn ? std::optional(own) : std::nullopt}, {
        Art(Sprites::Disc, {.Tint = hasMedal ? Medals[ranking.Rank - 1] : Theme::Well}, {
            Text(std::to_string(ranking.Rank), Styles::Caption.Tinted(hasMedal ? Theme::Ink : Theme::Muted)).Fill(4),
        }).Size(40).Left(16),
        Text(Markup::Strip(ranking.Name), Styles::Heading.Tinted(own), Align::Left).Left(72).Right(200),
        Text(InThousands(ranking.Score), Styles::Digits.Sized(26).Tinted(own), Align::Right).Right(24).Width(168),
    }).Height(RowHeight);
    // clang-format on
}

Node Board(const std::vector<games::Ranking>& rankings) {
    if (rankings.empty()) {
        return EmptyNotice("trophy", Say("NoScores"));
    }
    return Column(Rows, Repeat(int(rankings.size()), [&](int index) { return RankingRow(rankings[index]); }));
}

// Sits on the page's own object, which is how Choose reaches the page through Owner(). LayOut's
// Bind calls fill both fields while the dialog is built.
struct BoardTabs final : Component {
    void Choose(int chosen) const {
        for (int index = 0; index < std::ssize(Tabs); ++index) {
            Tabs[index]->SetStateColors(Theme::StatesOf(index == chosen ? TabColors::Current : TabColors::Other));
        }
        // The rows are built from the page's boards at each press, so a choice shows what the page
        // holds at that moment. The index must be within Boards.
        Refill(*Holder, Board(Owner().Get<LeaderboardsPage>()->Boards[chosen]));
    }

    std::vector<Ref<Button>> Tabs;
    Ref<Object> Holder;
};

void LayOut(LeaderboardsPage& page) {
    auto& view = page.Owner().Add<BoardTabs>();
    // The smaller count keeps each tab's index valid both for the names and for the boards.
    const int count = int(std::min(page.Boards.size(), GameServiceInterface::LeaderboardNames.size()));
    const auto tab = [&view](int index) {
        const std::string name(GameServiceInterface::LeaderboardNames[index]);
        return Tab({.Text = Say(name), .TextSize = 22})
            .Named(name)
            .Height(RowHeight)
            .Bind(view.Tabs)
            .OnClick(view, [&view, index] { view.Choose(index); });
    };
    // clang-format off
    ShowDialog(page, Say("Leaderboards"), {912, DialogChrome + LeaderboardsPage::Rows * (RowHeight + Rows.Gap) - Rows.Gap}, {
        Column(Rows, Repeat(count, tab)).Left(8).Width(280),
        Art(Sprites::Rounded, {.Tint = Theme::Well.WithAlpha(0.3f)}).Left(312).Right(),
        Group().Left(312).Right().Bind(view.Holder),
    });
    // clang-format on
    if (count > 0) {
        // Comes after ShowDialog, because Choose writes to the tabs and the holder bound there.
        // Without a board the holder stays empty.
        view.Choose(0);
    }
}

} // namespace

void AddLeaderboardsScreen() { ScreenLayout<LeaderboardsPage>::Set(LayOut); }

} // namespace vx::screens::platform
