// The top of a career or online race: the goal's announcement, and the panel that follows its progress.
#include "content/screens/Loc.h"
#include "content/screens/hud/HudParts.h"
#include "game/hud/UICarrierMultiplayerGauge.h"

namespace vx::screens::hud {

namespace {

constexpr float PanelWidth = 400;
// Both tracks use this length. The check point road runs from 22 to 358 on a plate 384 wide, and
// the online card, 24 wider than its road at each side, also comes to 384.
constexpr float TrackLength = 336;
// This many marks are built along with the HUD, whatever the race turns out to need.
constexpr int MostCheckPoints = 8;

// clang-format off
/// The time on the left, and on the right what is left of the goal.
Node TimeAndGoal(Ref<Label>& time, Ref<Label>& amount, Node caption) {
    // The columns follow one another closely: time from 54 to 186, the divider at 188, the amount
    // from 196 to 294, the caption from 302. A wider figure needs the later numbers moved too.
    // Both labels start empty and are bound to the caller's references.
    return Card({.Tint = Smoke, .Slant = Theme::Slant}, {
        Icon("timer", Theme::Yellow).Left(20).Size(28),
        Text("", Figures.Sized(42), Align::Left).Left(54).Width(132).Top().Bottom().Bind(time),
        Art(Sprites::SolidSmooth, {.Tint = Theme::White.WithAlpha(0.25f), .Slant = Theme::Slant}).Left(188).Size(2, 36),
        Text("", Figures.Sized(36).Tinted(Theme::Yellow), Align::Right).Left(196).Width(98).Top().Bottom().Bind(amount),
        caption.Left(302).Right(12).Top(8).Bottom(8),
    }).Left().Right().Top().Height(60);
}

Node CheckPointTrack(RaceProgressGauge& gauge) {
    // The two bars start at the same point with the same length, the yellow one for the player and
    // the pale one for the distance. Their pivots are on the left, so scaling either keeps its
    // start in place.
    return Art(Sprites::Rounded, {.Tint = Smoke, .Slant = Theme::Slant}, {
        Block(Theme::White.WithAlpha(0.25f)).Left(22).Size(TrackLength, 6).Pivot(Align::Left).Bind(gauge.DistanceSprite),
        Block(Theme::Yellow).Left(22).Size(TrackLength, 6).Pivot(Align::Left).Bind(gauge.PlayerCarSprite),
    }).Add(Repeat(MostCheckPoints, [&gauge](int) {
        // Every mark is bound to the same member and gets no position here.
        return Art(Sprites::Disc, {}, {Icon("flag-checkered", Theme::Ink).Size(14)}).Size(18).Bind(gauge.MarkSprites);
    })).Left().Right(16).Top(64).Height(26).X(-4).Bind(gauge.CheckPointRace);
}

Node OnlineTrack(RaceProgressGauge& gauge) {
    // The dark block sits 6 from the right end and serves as the windscreen, so the car faces the
    // flag, which stands 20 beyond the road's end. The 12 dashes with 11 gaps between them, 14
    // each, take 322 of the road's 336.
    const auto car = [](Color tint) {
        return Art(Sprites::Rounded, {.Tint = tint}, {Block(Theme::Ink.WithAlpha(0.7f)).Right(6).Size(4, 8)}).Size(24, 13);
    };
    // The markers move in this group's space, so the road round them is part of it.
    return Group({
        Card({.Tint = Smoke}).Fill(-24, -8),
        Row({.Gap = 14}, Repeat(12, [](int) { return Block(Theme::White.WithAlpha(0.3f)).Size(14, 2); })),
        Icon("flag-checkered").Right(-20).Size(26),
        car(Theme::Red).Bind(gauge.OpponentVehicle),
        car(Theme::Yellow).Bind(gauge.PlayerVehicle),
    }).Top(8).Size(TrackLength, 52).Bind(gauge.MultiplayerRace);
}

} // namespace

Nodes ProgressPanel(const Host& host) {
    auto& gauge = host.Root.Add<UICarrierMultiplayerGauge>();
    host.Hud.CarrierMultiGauge = gauge;
    const TextStyle caption = Styles::Small.Sized(15).Tinted(Theme::White);
    // The three time panels occupy the same place at the top, with the two tracks under or over
    // them. Each is bound to its own widget, so the gauge can pick the ones that suit the race.
    Node panel = Group({
        TimeAndGoal(gauge.TimeRaceRemainingTime, gauge.TimeRaceRemainingDistance, Unit(false, caption.Sized(20), Align::Left))
            .Bind(gauge.TimeRace),
        TimeAndGoal(gauge.OvertakeRaceRemainingTime, gauge.OvertakeRaceRemainingOvertake,
                    Text(Loc(GameText::eLastOvertake), caption, Align::Left)).Bind(gauge.OvertakeRace),
        TimeAndGoal(gauge.PointBasedRaceRemainingTime, gauge.PointBasedRaceRemainingPoint,
                    Text(Loc(GameText::ePointRemaining), caption, Align::Left)).Bind(gauge.PointBasedRace),
        CheckPointTrack(gauge),
        OnlineTrack(gauge),
    }).Size(PanelWidth, 90).Top(Edge).Bind(gauge.RaceProgressWidget);
    // In landscape the goal's card spans 16 to 104, so 112 puts the added time 8 below it. That
    // card, 416 by 88, also takes the place of the panel, 400 by 90. In portrait both
    // announcements start at 460 and the panel moves to the right edge.
    const float announcements = host.IsPortrait ? 460 : 112;
    return {
        Group({host.IsPortrait ? panel.Right(Edge + 8) : panel}).Bind(gauge.RightGaugesParent),
        Group({Card({.Tint = Theme::Glass, .Slant = Theme::Slant, .Accent = Theme::Yellow}, {
            Text("", Styles::Title.Sized(34)).Fill(28, 8).Bind(gauge.RaceInfoLabel),
        }).Size(host.IsPortrait ? 600 : 416, 88).Top(host.IsPortrait ? announcements : Edge)
            .Bind(gauge.RaceInfoWidget),
        Art(Sprites::Rounded, {.Tint = Theme::Green, .FootTint = Color::Hex(0xA8C8B0), .Slant = Theme::Slant}, {
            Text("", Figures.Sized(44).Tinted(Theme::Ink)).Left(12).Width(92).Top().Bottom().Bind(gauge.TimeAddedLabel),
            Text(Loc(GameText::eTimeAdded), Styles::Heading.Sized(24).Tinted(Theme::Ink), Align::Left).Fill(14, 4).Left(108),
        }).Size(256, 54).Top(announcements).Bind(gauge.TimeAdded)}).Bind(gauge.CenterGaugesParent),
    };
}
// clang-format on

} // namespace vx::screens::hud
