// The result: the title, the money table on the left, and the score, the bonuses and the opponent on the right.
#include "content/screens/Loc.h"
#include "content/screens/results/Results.h"
#include "engine/widgets/Typewriter.h"
#include "game/hud/controls/UIEventForwarder.h"
#include "game/hud/gauges/UIKMtoMIL.h"
#include "game/race/RaceMode.h"
#include "game/results/UIGameOverManager.h"
#include "localisation/LabelIds.h"
#include "toolkit/screens/Kit.h"

namespace vx::screens {

namespace {

using Page = UIGameOverManager;

/// The centre and size of each block, from the middle of the screen.
struct Place {
    // Y grows upwards: the title has a positive one and the buttons a negative one. Placed hands
    // these four numbers on unchanged.
    float X, Y, Width, Height;
};
struct Layout {
    // Side is shared by the raced car and both time bonuses, and Racers lies within it, so these
    // blocks are alternatives. In landscape Bonuses lies over the foot of Side as well.
    Place Title, Table, Score, Side, Racers, Bonuses, Buttons;
};
/// In landscape the table rises by the buttons' height when they arrive, so their group is low and they overhang it.
constexpr float TableRise = 24;
// The right-hand blocks line up with the table after its rise: it then spans -232 to 232, which
// are also the foot of Side and the top of Score. Before the rise its foot is at -256, where
// buttons 72 high, centred on -292, have their top edge. Change one of these numbers and the
// others must follow.
constexpr Layout Landscape{.Title = {0, 296, 912, 88},
                           .Table = {-180, -TableRise, 560, 464},
                           .Score = {288, 140, 344, 184},
                           .Side = {288, -98, 344, 268},
                           .Racers = {288, -36, 344, 144},
                           .Bonuses = {288, -172, 328, 104},
                           .Buttons = {0, -292, 920, TableRise}};
// Here the score and the side block stand next to each other above the table, with 16 between
// them, and the bonuses have a strip of their own below it. Racers therefore fills the same place
// as Side.
constexpr Layout Portrait{.Title = {0, 500, 672, 104},
                          .Table = {0, -20, 656, 480},
                          .Score = {-168, 332, 320, 184},
                          .Side = {168, 332, 320, 184},
                          .Racers = {168, 332, 320, 184},
                          .Bonuses = {0, -340, 656, 128},
                          .Buttons = {0, -480, 656, TableRise}};

Node Placed(Node node, const Place& place) { return node.Size(place.Width, place.Height).At(place.X, place.Y); }

// clang-format off
/// The value's frame is centred on the line, so that the screen can move it from the middle; its figures stand at the
/// right, before the unit.
Node MoneyLine(std::string_view icon, Node caption, Ref<Label>& value, Ref<Label>& money, Node unit) {
    // The columns are shares of the line's width. The value's frame runs from 0.31 to 0.69 and so
    // has its middle at 0.5; it overlaps the caption's half, but the caption is set to the left
    // and the figures to the right. Both labels are bound to fields of the page.
    return Group({
        Icon(icon, Theme::Muted).Left(4),
        caption.Left(52).SpanX(0, 0.5f).Right().Top(4).Bottom(4),
        Text("0", Styles::Digits.Sized(28), Align::Right).SpanX(0.31f, 0.69f).Fill().Bind(value),
        unit.SpanX(0.7f, 0.78f).Left().Right().Y(-3),
        Text("0", Styles::Money.Sized(32), Align::Right).SpanX(0.78f, 1).Left().Right(4).Bind(money),
        Rule().Bottom(),
    });
}

Node Caption(const Words& words) { return Text(words, Styles::Caption, Align::Left); }
Node Unit(const char* text) { return Text(text, Styles::Small, Align::Left); }
/// The HUD's word for the player's unit of distance, written again each time the screen shows.
Node DistanceUnit() {
    return Unit("").With<UIKMtoMIL>([](UIKMtoMIL& unit) {
        // The component writes to the label on its own object, so the text starts empty and the
        // label is handed over here.
        unit.label = unit.Owner().Get<Label>();
        unit.changeOnEnable = true;
    });
}

// The lines end 112 above the card's foot, and the total's strip takes 96 with 8 below it, which
// leaves 8 between them. The last line's caption is empty because its words depend on the mission,
// and the page has the label to write them. The whole card is bound as MoneyGroup, so it can be
// moved in one piece.
Node MoneyTable(Page& page) {
    return Card({.Tint = Theme::Sheet}, {
        Column({.Gap = 0}, {
            MoneyLine("road-variant", Caption(Loc(GameText::eDistance)), page.DistanceMeterLabel,
                      page.DistanceMeterMoneyLabel, DistanceUnit()),
            MoneyLine("speedometer", Caption(Loc(GameText::eSpeeding)), page.SpeedingMeterLabel,
                      page.SpeedingMeterMoneyLabel, Unit("S")),
            MoneyLine("car", Caption(Loc(GameText::eOvertake)), page.CloseOvertakeLabel, page.CloseOvertakeMoneyLabel,
                      Unit("")),
            MoneyLine("swap-vertical", Caption(Loc(GameText::eOppositeLane)), page.OppositeLineLabel,
                      page.OppositeLineMoneyLabel, Unit("S").Bind(page.OppositeLineLabelPF)),
            MoneyLine("flag-checkered", Caption("").Bind(page.MissionCompletedLabelText), page.MissionCompletedLabel,
                      page.MissionCompletedMoneyLabel, Unit("")),
        }).Left(24).Right(24).Top(8).Bottom(112),
        Art(Sprites::FadeRight, {.Tint = Theme::Yellow.WithAlpha(0.2f), .Mirrored = true, .Stretches = true})
            .Left(8).Right(8).Bottom(8).Height(96),
        Group({
            Text(Loc(GameText::eTotalMoneyEarned), Styles::Heading.Sized(24), Align::Left).Left().Width(192).Top(8).Bottom(8),
            IconText(Sprites::Cash, "0", Styles::Money.Sized(64), Align::Right).Left(200).Right().Top().Bottom()
                .Bind(page.TotalMoneyEarnedLabel),
        }).Left(28).Right(28).Bottom(8).Height(96),
    }).Bind(page.MoneyGroup);
}

// The texts stop 64 short of the right edge, since the icon takes 44 there with a margin of 16.
Node Figure(const Words& caption, std::string_view icon, Color accent, Ref<Label>& value) {
    return Card({.Tint = Theme::Sheet, .Accent = accent}, {
        Icon(icon, accent).Size(44).Right(16),
        Text(caption, Styles::Small, Align::Left).Left(24).Right(64).Top(8),
        Text("0", Styles::Title.Sized(48), Align::Left).Left(24).Right(64).Bottom(4).Bind(value),
    });
}

/// Stands where a time bonus or the online result may come.
Node RacedCar() {
    // The car is read from the scenario while the screen is built, and nothing of this card is
    // bound to the page.
    return Card({.Tint = Theme::Sheet}, {
        Art(Sprites::Glow, {.Tint = Theme::Blue.WithAlpha(0.25f), .Stretches = true}).Fill(4),
        Art(GameScenario::Instance().Vehicle()).Size(312, 156).Y(8),
    });
}

Node TimeBonus(const char* sprite, Ref<Label>& amount) {
    // Full opacity is needed here: the bonus appears in the same place as the raced car's card and
    // has to cover it.
    return Card({.Tint = Theme::Sheet.WithAlpha(1), .Accent = Theme::Green}, {
        Art(Sprites::Glow, {.Tint = Theme::Yellow.WithAlpha(0.3f)}).Size(144).Right(24),
        Text(Loc(GameText::eBonus), Styles::Heading.Sized(34), Align::Left).Left(24).Right(160),
        IconText(sprite, "0", Styles::Money.Sized(56), Align::Right).Right(24).Width(128).Bind(amount),
    });
}

/// One player's card of an online race.
struct Racer {
    // The references lead to fields of the page, so that Bind in RacerCard fills those fields
    // directly. Racers lists them by position, and the three labels have one type, so their order
    // must be kept: name, winner, status.
    Ref<Label>& NameLabel;
    Ref<Label>& WinnerLabel;
    Ref<Label>& Status;
    Ref<Picture>& Avatar;
    Ref<Sprite>& VehicleSprite;
    Ref<Sprite>& GlowSprite;
    const char* Car; ///< The name of the car's picture.
};

// The text column starts at 64, past the avatar that ends at 56, and stops 108 from the right,
// where the car's picture begins. Its three lines add up to 60, which fits the 68 that each card
// has in landscape: 144 less the gap of 8, halved.
Node RacerCard(const Racer& side) {
    return Card({.Tint = Theme::Sheet}, {
        Art(Sprites::FadeRight, {.Tint = Theme::Yellow.WithAlpha(0.4f), .Stretches = true}).Fill(2).Bind(side.GlowSprite),
        Avatar(side.Avatar, 48).Left(8),
        Art("").Size(104, 52).Right(4).Bind(side.VehicleSprite).Named(side.Car),
        Column({.Gap = 0}, {
            Text("", Styles::Heading.Sized(22).Tinted(Theme::Yellow), Align::Left).Height(22).Bind(side.WinnerLabel),
            Text("", Styles::Caption.Sized(19), Align::Left).Height(20).Bind(side.NameLabel),
            Text("", Styles::Small.Sized(15), Align::Left).Height(18).Bind(side.Status),
        }).Left(64).Right(108),
    });
}

// The first card is the player's and the second the opponent's. Each set of fields must stay with
// its own side, as the types would not reveal a mix-up.
Node Racers(Page& page) {
    return Column({.Gap = 8}, {
        RacerCard({page.PlayerNameLabel, page.PlayerWinnerLabel, page.PlayerStatus, page.PlayerAvatar,
                   page.PlayerVehicleSprite, page.PlayerGlowSprite, "PlayerResultCar"}),
        RacerCard({page.OpponentNameLabel, page.OpponentWinnerLabel, page.OpponentStatus, page.OpponentAvatar,
                   page.OpponentVehicleSprite, page.OpponentGlowSprite, "OpponentResultCar"}),
    });
}

// The label is the caller's field in the page, through which the words can be replaced later; two
// of the three lines start empty.
Node BonusLine(const Words& words, Ref<Label>& label) {
    return Card({.Tint = Color::Hex(0x17512B, 0.95f), .Slant = Theme::Slant}, {
        Text(words, Styles::Heading.Sized(22)).Fill(16, 1).Bind(label),
    });
}

/// In landscape they lie on the side card, and pile up from its foot.
Node BonusLines(Page& page, bool portrait) {
    std::string doubler = Loc(GameText::eCashDoubler).Text;
    // The break becomes a space, or nothing after a hyphen: "CASH\nDOUBLER" turns into "CASH
    // DOUBLER", and "CASH-\nDOUBLER" into "CASH-DOUBLER". The test for at > 0 protects the look at
    // the character before it.
    if (const size_t at = doubler.find('\n'); at != std::string::npos && at > 0) {
        doubler.replace(at, 1, doubler[at - 1] == '-' ? "" : " "); // The line is low, so its text must not break.
    }
    Nodes lines{
        BonusLine("", page.BonusLabel1),
        BonusLine("", page.BonusLabel2),
        BonusLine(doubler, page.CashDoublerLabel),
    };
    if (!portrait) {
        // Puts the first bonus at the bottom and the cash doubler on top. The bindings belong to
        // the nodes, so each label still reaches its own field.
        std::ranges::reverse(lines);
    }
    // In landscape the block is 104 high, so two gaps of 4 leave 32 for each of the three lines.
    return Column({.Gap = 4}, lines);
}

// All six buttons are built and bound, though together they would need 1472 in width, gaps
// included, against the 920 of the landscape row. The page can show those that suit the mode, and
// Reflows closes the gaps left by the hidden ones. Clicks go to the forwarder and not to the page.
Node Buttons(Page& page, UIEventForwarder& forwarder) {
    using Forward = UIEventForwarder;
    // The shared look of the three wide buttons. Two of them carry the same word and icon and
    // differ in where they lead: NextStage goes on with the carrier, while ToMenu uses the same
    // handler as Home.
    const auto onward = [](const Words& words, const char* icon) {
        return PrimaryButton({.Text = words, .Icon = icon, .IconTrails = true, .TextSize = 32}).Size(344, 72);
    };
    return Row({.Gap = 16, .Reflows = true}, {
        IconButton("share-variant").Size(72).Named("Share").Bind(page.ShareButton).OnClick(forwarder, &Forward::OnShareButtonClicked),
        IconButton("home").Size(112, 72).Named("Home").Bind(page.HomeButton)
            .OnClick(forwarder, &Forward::OnGameOverMainMenuButtonClicked),
        IconButton("replay", Color::Hex(0xD98A00)).Size(176, 72).Named("RaceAgain").Bind(page.RestartButton)
            .OnClick(forwarder, &Forward::OnGameOverRestartButtonClicked),
        onward(Loc(GameText::eNext), "icon:chevron-right").Named("NextStage").Bind(page.CarrierContinueButton)
            .OnClick(forwarder, &Forward::OnGameOverCarrierContinueButtonClicked),
        onward(Loc(GameText::eNext), "icon:chevron-right").Named("ToMenu").Bind(page.TutorialContinueButton)
            .OnClick(forwarder, &Forward::OnGameOverMainMenuButtonClicked),
        onward(Loc(GameText::eRaceAgain), "icon:replay").Named("Rematch").Bind(page.RaceAgainButton)
            .OnClick(forwarder, &Forward::OnGameOverRaceAgainButtonClicked),
    }).Bind(page.MainButtonGroup);
}

} // namespace

UIGameOverManager& BuildResultScreen(Object& root, bool portrait) {
    const Layout& at = portrait ? Portrait : Landscape;
    // The caller must have put a forwarder on the root before this call, since it is dereferenced
    // here and every button is tied to it.
    UIEventForwarder& forwarder = *root.Get<UIEventForwarder>();
    Object& layer = Build(root, Group().Named("Result"));
    // The page must exist before the outline is built, as nearly every block below binds a widget
    // to one of its fields.
    auto& page = layer.Add<Page>();
    // The order is also the order of drawing: the raced car comes before the time bonuses and the
    // racers that share its place. It is hidden online, where it would show through the gap
    // between the two racers' cards. The group round the score is centred on the layer, so its
    // children can use the same coordinates as the blocks outside it. The typewriter effect starts
    // disabled and is bound, so the page can set it going.
    Build(layer, {
        Placed(Text("", Styles::Banner), at.Title).Bind(page.GameOverLabel)
            .With<Typewriter>([](Typewriter& effect) { effect.SetEnabled(false); }).Bind(page.GameOverTypeWriterEffect),
        Placed(MoneyTable(page), at.Table),
        Group({
            Placed(Column({.Gap = 8}, {
                Figure(Loc(GameText::eGameScore), "star", Theme::Yellow, page.ScoreLabel),
                Figure(Loc(GameText::eDriverPoint), "steering", Theme::Blue, page.LevelLabel),
            }), at.Score),
            Placed(RacedCar(), at.Side).Hidden(IsOnline()),
        }).Size(920, 880).Bind(page.ScoreLevelGroup),
        Placed(TimeBonus(Sprites::Coin, page.CarrierModeBonusLabel), at.Side).Bind(page.CarrierModeBonus),
        Placed(TimeBonus(Sprites::Token, page.CarrierModeBonusCreditsLabel), at.Side).Bind(page.CarrierModeBonusCredits),
        Placed(Racers(page), at.Racers).Bind(page.MultiplayerWidget),
        Placed(BonusLines(page, portrait), at.Bonuses),
        Placed(Buttons(page, forwarder), at.Buttons),
        SecondaryButton({.Text = Loc(GameText::eDuplicateEarnings), .Icon = "icon:movie"}).Right(24).Bottom(24)
            .Bind(page.GameOverWatchVideoButton).OnClick(forwarder, &UIEventForwarder::OnGameOverWatchVideoButtonClicked),
    });
    // The component belongs to the layer under the root, so the reference holds for as long as
    // that layer does.
    return page;
}
// clang-format on

} // namespace vx::screens
