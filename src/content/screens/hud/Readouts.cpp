// The read-outs at the top left, and what pops up over the road: countdown, overtakes, combo and shift hints.
#include "content/screens/Loc.h"
#include "content/screens/hud/HudParts.h"
#include "engine/tween/WidgetTweens.h"
#include "game/hud/Hud.h"
#include "game/hud/ScoreMultipliedHandler.h"
#include "game/hud/UIOvertake.h"
#include "game/hud/UIOvertakeCombo.h"
#include "ui/animation/UITweenStarter.h"
#include "ui/sound/SoundController.h"

namespace vx::screens::hud {

namespace {

// Less 18 on the left and 14 on the right, this leaves 184 for a plate's content, which the
// columns of the read-outs below are measured against.
constexpr float PlateWidth = 216;
constexpr Color Orange = Color::Hex(0xFF6A2B);
// The curve passes its end value before settling there, so a scale that ends at 1 is briefly
// larger.
constexpr TweenTiming Pop{.Seconds = 0.25f, .Curve = Easing::eOvershootOut};
constexpr TextStyle Tag = Styles::Small.Sized(15).Tinted(Color::Hex(0xC9D2E2));

// clang-format off
Node Plate(Color accent, Nodes children) {
    return Art(Sprites::Rounded, {.Tint = Smoke, .Slant = Theme::Slant}, {
        Art(Sprites::SolidSmooth, {.Tint = accent, .Slant = Theme::Slant}).Left().Width(5),
        Group(std::move(children)).Left(18).Right(14),
    }).Left(6).Width(PlateWidth);
}

// Besides returning the badges, this adds a step to the score's label, which is why the label
// comes in by reference.
Node Multipliers(const Host& host, Node& scoreLabel) {
    auto& badges = host.Root.Add<ScoreMultipliedHandler>();
    // The step is called on the spot, because the root already exists and carries the handler that
    // the setter belongs to. Elsewhere steps wait in Then for their object.
    Feeds(Channel::SEVENTEEN, "ScoreMultipliedHandler", "SetMultiplier")(host.Root);
    // The tween can only be made once the label is an object, so the handler receives it from this
    // step. The captured handler is a component on the root, not a local.
    scoreLabel.Then([&badges](Object& label) {
        badges.LabelTweenColor = label.Add<ColorTween>(Theme::White, Theme::Yellow, TweenTiming{.Seconds = 0.25f});
    });
    const auto badge = [](const char* text, Color tint) {
        return Art(Sprites::Rounded, {.Tint = tint, .FootTint = Color::Hex(0xE0B8A0), .Slant = Theme::Slant}, {
            Text(text, Figures.Sized(32).Tinted(Theme::TextOn(tint))).Fill(),
        }).Size(56, 40);
    };
    // Both badges fill the same box of 56 by 40, so they cover each other, and each is bound on
    // its own. At -28 half of the box sticks out past the content's right edge.
    return Group({
        badge("x2", Theme::Yellow).Bind(badges.MultiplierWidget1).Then([&badges](Object& object) {
            badges.Widget1ScaleTween = object.Add<ScaleTween>(Vec3{0}, Vec3{1}, Pop);
            badges.Widget1PositionTween = object.Add<PositionTween>(Vec3{0}, Vec3{3, 0, 0}, Pop);
        }),
        badge("x4", Theme::Red).Bind(badges.MultiplierWidget2).Then([&badges](Object& object) {
            // Ends at 1.25, so this badge grows to 70 by 50, while the x2 badge stops at its own
            // size and slides 3 to the side.
            badges.Widget2ScaleTween = object.Add<ScaleTween>(Vec3{0}, Vec3{1.25f}, Pop);
        }),
    }).Right(-28).Size(56, 40);
}

Node Score(const Host& host) {
    Node points = Text("0", Figures.Sized(40), Align::Left).Left().Right(40).Bottom(2).Height(44).Then(Shows(Channel::FIVE));
    // Has to come before the plate's list is made, since the list copies the label and the score's
    // colour tween must be among its steps by then.
    const Node badges = Multipliers(host, points);
    return Plate(Theme::Yellow, {
        Text(Loc(GameText::eGameScore), Tag, Align::Left).Left(6).Right(36).Top(4).Height(18),
        points,
        badges,
    }).Height(66).Bind(host.Hud.ScoreWidget);
}

/// An icon, a figure and its unit.
Node Reading(std::string_view icon, Color accent, Node figure, Node unit) {
    // Of the 184 inside the plate, the icon takes the first 24, the figure 28 to 150 and the unit
    // the last 30, so a gap of 4 is left between them.
    return Plate(accent, {
        Icon(icon, accent).Left().Size(24),
        figure.Left(28).Right(34).Top().Bottom(),
        unit.Right().Width(30).Height(20).Y(-3),
    });
}

/// The seconds of the current stretch, for as long as it lasts.
Node Stretch(GameText::Id caption, Color accent, Channel seconds, Channel lasting) {
    // Starts invisible; the `lasting` channel then sets the alpha to 1 or 0 through the setter
    // registered as "Widget" and "Shown". The `seconds` channel writes the figure independently.
    // The caption is 108 wide, which leaves 4 before the 72 of the figure.
    return Plate(accent, {
        Text(Loc(caption), Styles::Heading.Sized(16).Tinted(accent), Align::Left).Left().Right(76).Top(2).Bottom(2),
        Text("0.0", Figures.Sized(28), Align::Right).Right().Width(72).Top().Bottom().Then(Shows(seconds, "0.0")),
    }).Height(40).Alpha(0).Then(Feeds(lasting, "Widget", "Shown"));
}

Node CornerButton(const Host& host, std::string_view icon, const std::string& key, float keyWidth) {
    Node button = RoundButton(icon).Size(host.HasKeys ? 52 : 64).Top();
    // Whatever its width, the cap covers the last 12 of the button: one of 32 is placed at -20 and
    // one of 20 at -8.
    return host.HasKeys ? button.Add({KeyCap(key, 20).Width(keyWidth).Right(12 - keyWidth).Bottom(-2)}) : button;
}

// Only the look, the colours and the sounds are set up here; StartTimer does the counting and
// reports each number through OnCounted.
Node Countdown(const Host& host) {
    auto& timer = host.Root.Add<StartTimer>();
    host.Hud.StartTimer = timer;
    timer.Col1 = Theme::White;
    timer.Col2 = Theme::Green;
    timer.OnCounted.Subscribe(&timer, [&timer](int count) {
        // Counts above zero, such as 3, 2 and 1, get the ordinary sound; zero gets the last one.
        count > 0 ? SoundController::Instance().PlayCountDownSound() : SoundController::Instance().PlayCountDownLastSound();
        // This is the ScaleTween that the label's own step adds further down. The pointer is used
        // directly, so the label must keep a tween.
        PropertyTween& pop = *timer.timeLabel->Owner().Get<PropertyTween>();
        // Rewound first, so each new number starts again from 1.6 and shrinks to 1.
        pop.Rewind();
        pop.Play();
    });
    // Three lamps of 32 and two gaps of 14 take 124 of the pill's 152. The red and the green row
    // lie in the same place and are bound apart, so the timer can swap them.
    const auto lamps = [](Color color) {
        return Row({.Gap = 14}, Repeat(3, [color](int) {
            return Art(Sprites::Disc, {.Tint = color, .FootTint = Color::Hex(0xA0A0A0)}, {
                Art(Sprites::Glow, {.Tint = color.WithAlpha(0.55f)}).Fill(-22),
                Art(Sprites::Disc, {.Tint = Theme::White.WithAlpha(0.45f)}).Size(10).At(-6, 7),
            }).Size(32);
        }));
    };
    return Group({
        Art(Sprites::Pill, {.Tint = Theme::Night.WithAlpha(0.85f)}, {
            lamps(Color::Hex(0xFF3226)).Bind(timer.RedLight),
            lamps(Color::Hex(0x3CF064)).Bind(timer.GreenLight),
        }).Top().Size(152, 52),
        Text("", Styles::Banner.Sized(136).Outlined(3, Theme::Ink).Shadowed(6)).Bottom().Size(320, 150).Bind(timer.timeLabel)
            .Then([](Object& label) { label.Add<ScaleTween>(Vec3{1.6f}, Vec3{1}, Pop); }),
    }).Size(320, 200).Y(host.IsPortrait ? 240 : 110).Bind(timer.Widget);
}

Node OvertakeTexts(const Host& host) {
    constexpr int Slots = 4;
    auto& overtake = host.Root.Add<UIOvertake>();
    host.Hud.mOvertake = overtake;
    const TextStyle style = Figures.Sized(64).Tinted(Color::Hex(0xFFD21F)).Shadowed(3);
    // Each turn binds one label and one container, so UIOvertake gets as many of one as of the
    // other. The slots are given no position of their own here. The text sits inside the
    // container, so its scale tween leaves the container's transform alone.
    return Group(Repeat(Slots, [&](int) {
        return Group({
            Text("", style).Size(210, 72).Bind(overtake.OvertakeLabels).Then([](Object& label) {
                label.Add<ScaleTween>(Vec3{1.8f}, Vec3{1}, Pop);
                label.Add<UITweenStarter>();
            }),
        }).Size(210, 72).Bind(overtake.Containers);
    })).Size(720, 72).Y(-70);
}

Node Combo(const Host& host) {
    auto& combo = host.Root.Add<UIOvertakeCombo>();
    host.Hud.mOvertakeCombo = combo;
    Node badge = Art(Sprites::Disc, {.Tint = Smoke}, {
        RingMeter({.Tint = Orange, .Value = 1}).Fill().Bind(combo.ComboSprite),
        Text("2", Figures.Sized(52)).Size(72, 56).Y(6).Bind(combo.ComboLabel),
        Badge(Loc(GameText::eCombo), Orange).Size(104, 28).Bottom(-8),
    }).Size(108).Bind(combo.ComboWidget).Then([&combo](Object& shown) {
        // The parent exists only once the badge has been built, so it is looked up in a step and
        // not beside the other bindings.
        combo.AnimationRoot = shown.Get<Widget>()->ParentWidget();
    });
    // With a keyboard the badge has its own place and MirrorClearance keeps its default. The touch
    // layouts set it below, -200 across in portrait and -262 in landscape.
    if (host.HasKeys) {
        return badge.Right(64).Top(150);
    }
    // From the driver's seat the badge moves to the mirror's left.
    combo.MirrorClearance = {host.IsPortrait ? -200 : -262, 0};
    return host.IsPortrait ? badge.Right(64).Top(370) : badge.Right(250).Top(130);
}

/// Low in the middle, below the horizon: the banners of the road's gates pass above it, and the car below.
Node ShiftHint(const Host& host, GameText::Id text, const char* icon, const char* key, Color tint) {
    // With a keyboard the text stops 52 from the right: the cap of 28 stands 18 from the edge and
    // so reaches 46, which leaves a gap of 6.
    Node hint = Card({.Tint = Smoke, .Slant = Theme::Slant, .Accent = tint}, {
        IconText(icon, Loc(text), Styles::Heading.Sized(26).Tinted(tint)).Fill(20, 4).Right(host.HasKeys ? 52 : 20),
    }).Size(288, 48).Bottom(host.IsPortrait ? 300 : 110);
    return host.HasKeys ? hint.Add({KeyCap(key, 28).Right(18)}) : hint;
}

} // namespace

Node LeftGauges(const Host& host) {
    UIManager& hud = host.Hud;
    // Pause calls the HUD and the forwarder, so both handlers must stay. The read-outs start at 68
    // under corner buttons of 52, or at 76 under buttons of 64, which leaves 16 or 12 between
    // them. The time, distance and score plates are bound apart, so a race can do without any of
    // them.
    return Group({
        Group({
            CornerButton(host, "pause", "ESC", 32).Named("Pause").Left().Then(TaughtAt(host, Lesson::eEnd))
                .OnClick(hud, &UIManager::OnPauseButtonClicked).OnClick(host.Events, &UIEventForwarder::OnPauseButtonClicked),
            CornerButton(host, "video", "C", 20).Named("Camera").Left(80).Then(TaughtAt(host, Lesson::eCamera))
                .OnClick(host.Events, &UIEventForwarder::OnChangeCameraClicked),
            Text("", Styles::Caption.Sized(18).Shadowed(), Align::Left).Left(156).Top(14).Size(96, 24).Hidden()
                .Bind(hud.FPSMeterWidget).Then(Shows(Channel::THREE)),
        }).Left().Right().Top().Height(64),
        Group({Group({
            Column({.Gap = 6, .Justify = 0, .Reflows = true}, {
                Score(host),
                Reading("timer", Theme::Green,
                        Text("0.0", Figures.Sized(44), Align::Right).Bind(hud.TimeLabel).Then(Shows(Channel::FOUR, "0.0")),
                        Text("S", Styles::Heading.Sized(18), Align::Left).Bind(hud.TimeLabelPF)).Height(54).Bind(hud.TimeWidget),
                Reading("road-variant", Theme::White,
                        Text("0.00", Figures.Sized(28), Align::Right).Then(Shows(Channel::SIX, "0.00")),
                        Unit(false, Tag, Align::Left)).Height(40).Bind(hud.DistanceWidget),
                Stretch(GameText::eSpeeding, Theme::Blue, Channel::NINE, Channel::NINETEEN),
                Stretch(GameText::eOppositeLane, Orange, Channel::SEVEN, Channel::SIXTEEN),
            }),
        }).Bind(hud.AcceleratedUIs2)}).Fill().Top(host.HasKeys ? 68 : 76),
    }).Named("LeftGauges").Left(Edge).Top(Edge).Size(320, 352).Bind(hud.LeftGauges);
}

// One controller serves both hints and is added before the nodes that bind to it. The letters
// passed to ShiftHint are only printed on the caps, so they have to be kept in step with the keys
// that really shift.
Nodes RacePopUps(const Host& host) {
    auto& hints = host.Root.Add<UIShiftUpDownPopUp>();
    host.Hud.ShiftUpDownPopUp = hints;
    return {
        OvertakeTexts(host),
        Combo(host),
        ShiftHint(host, GameText::eShiftUp, "icon:chevron-double-up", "T", Theme::Green).Named("ShiftUpHint").Bind(hints.ShiftUpPopUp),
        ShiftHint(host, GameText::eShiftDown, "icon:chevron-double-down", "G", Orange).Named("ShiftDownHint").Bind(hints.ShiftDownPopUp),
        Countdown(host),
    };
}
// clang-format on

} // namespace vx::screens::hud
