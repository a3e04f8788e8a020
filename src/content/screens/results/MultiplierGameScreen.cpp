// The mini-game over the result: a rev counter with its paying bands, a throttle, and the video's button.
#include "content/screens/Loc.h"
#include "content/screens/results/Results.h"
#include "content/vehicles/CarSounds.h"
#include "engine/input/Device.h"
#include "engine/render/Canvas.h"
#include "engine/tween/PropertyTween.h"
#include "engine/widgets/NamedSetters.h"
#include "engine/widgets/SpriteLibrary.h"
#include "game/results/UIGameOverVideoAdGame.h"
#include "localisation/LabelIds.h"
#include "toolkit/screens/Kit.h"
#include "ui/output/OutputNode.h"
#include "vehicle/showcase/VehicleControllerImpl.h"

#include <fmt/core.h>

namespace vx::screens {

namespace {

using Game = UIGameOverVideoAdGame;

// The side of the square that the dial is both drawn in and shown at, so the radii below are in
// the same units as the layout.
constexpr float DialSize = 336;
constexpr float TopRpm = 9000;
// The scale is symmetrical about the top: 0 rpm lies at -120 degrees, 4500 at 0 and 9000 at 120.
// Values beyond the ends stop there.
constexpr float Sweep = 240;

/// Degrees clockwise from straight up.
float AngleOf(float rpm) { return (Math::Clamp01(rpm / TopRpm) - 0.5f) * Sweep; }

// Paints from back to front: the face and its rim, the band of the least multiplier round the
// whole scale, the paying bands over it, and the ticks.
void DrawDial(Canvas& canvas) {
    const Vec2 centre{DialSize / 2};
    const auto at = [centre](float rpm, float radius) {
        const float angle = AngleOf(rpm) * DegreesToRadians;
        // Canvas y grows downwards, hence the minus: 4500 rpm has the angle 0 and lands straight
        // above the centre.
        return centre + Vec2{std::sin(angle), -std::cos(angle)} * radius;
    };
    const auto band = [&](float from, float to, Color tint, int multiplier) {
        // Arc counts its degrees from the right-hand side, AngleOf from the top, so 90 is taken
        // off. A stroke of 44 at radius 134 covers 112 to 156, which leaves the ticks, ending at
        // 107, clear inside it.
        canvas.Arc(centre, 134, AngleOf(from) - 90, AngleOf(to) - 90).Stroke(tint, 44, Canvas::Cap::eButt);
        // A paying band has its label in the middle. The least one runs under all the others, so
        // its label has a fixed place at 2600 rpm instead of the midpoint, 4500.
        canvas
            .Text(fmt::format("{}x", multiplier), at(multiplier == Game::LeastMultiplier ? 2600 : (from + to) / 2, 134),
                  {.Size = 28, .Font = Canvas::Face::eBoldItalic})
            .Fill(multiplier == Game::LeastMultiplier ? Theme::White : Theme::Ink);
    };
    canvas.Circle(centre, 166).Fill(Brush::Radial(centre, 166, {{0, Color::Hex(0x1A2133)}, {1, Color::Hex(0x06080E)}}));
    canvas.Circle(centre, 165)
        .Stroke(Brush::Linear({0, 0}, {0, DialSize}, {{0, Color::Hex(0x8F9BB3)}, {1, Color::Hex(0x252C3D)}}), 4);
    band(0, TopRpm, Color::Hex(0x35426A), Game::LeastMultiplier);
    for (const Game::Band& each : Game::Bands) {
        // The last band is told by its address, so the loop must go by reference; a copy would
        // never match and no band would be yellow.
        band(each.From, each.To, &each == &Game::Bands.back() ? Theme::Yellow : Theme::Green, each.Multiplier);
    }
    // A tick each 250 rpm gives 37 in all, of which the 10 at whole thousands are longer and
    // brighter.
    for (int rpm = 0; rpm <= TopRpm; rpm += 250) {
        const bool isMajor = rpm % 1000 == 0;
        canvas.Line(at(float(rpm), isMajor ? 92 : 100), at(float(rpm), 107))
            .Stroke(Theme::White.WithAlpha(isMajor ? 0.9f : 0.4f), isMajor ? 3 : 2, Canvas::Cap::eButt);
    }
}

// The tip is at the top and the wide foot at y = 150. It is white so that the tint given in Dial
// decides the colour.
void DrawNeedle(Canvas& canvas) { canvas.Polygon({{6, 0}, {8, 0}, {13, 150}, {1, 150}}).Fill(Colors::White); }

// clang-format off
Node Dial(Game& game) {
    // Both drawings are registered before the Art nodes below ask for them by name.
    SpriteLibrary::Add("multiplier-dial", {.Size = Vec2{DialSize}, .Draw = DrawDial});
    SpriteLibrary::Add("multiplier-needle", {.Size = {14, 150}, .Draw = DrawNeedle});
    // Links the output channel to the needle. The angle is negated because the engine's positive z
    // rotation runs the other way: 9000 rpm becomes -120.
    NamedSetters::Add<Sprite, float>("MultiplierNeedle", "Rpm",
                                     [](Sprite& needle, float rpm) { needle.Owner().SetLocalEuler({0, 0, -AngleOf(rpm)}); });
    return Art("multiplier-dial", {}, {
        Art("multiplier-needle", {.Tint = Theme::Red}).Size(14, 150).Y(75).Pivot(Align::Bottom).Then([](Object& needle) {
            // The component and property names must match those of the setter registered above, or
            // the rpm does not reach the needle.
            needle.Add<OutputNode>(OutputBinding{
                .channel = OutputManager::EOutputChannel::TEN, .componentName = "MultiplierNeedle", .PropertyName = "Rpm"});
        }),
        Art(Sprites::Disc, {.Tint = Color::Hex(0x2C364D)}).Size(104),
        Text("2x", Styles::Banner.Sized(56).Tinted(Theme::Yellow)).Size(96, 64).Bind(game.MultiplyCoefficientCenterLabel)
            .Then([&game](Object& label) {
                game.MultiplyTween = label.Add<ScaleTween>(Vec3{1}, Vec3{2.4f}, TweenTiming{.Seconds = 0.4f, .Curve = Easing::eCubicOut});
                // The tween is created switched off and handed to the game, so the label does not
                // grow until it is enabled.
                game.MultiplyTween->SetEnabled(false);
            }),
    }).Size(DialSize);
}

// The texts here are placeholders for labels that the game holds. The hint about the ad sits in a
// group of fixed height, so the column keeps its shape when the hint is hidden.
Node Prize(Game& game) {
    return Column({.Gap = 8}, {
        Text("", Styles::Heading).Bind(game.MoneyLabel),
        IconText(Sprites::Cash, "0", Styles::Money.Sized(64)).Height(72).Bind(game.MoneyValueLabel),
        PrimaryButton({.Text = "2x", .Icon = "icon:movie", .TextSize = 36, .Caption = &game.MultiplyCoefficientLabel})
            .Size(272, 72).Named("Multiply").OnClick(game, &Game::OnWatchVideoButtonClicked),
        Group({Text(Loc(GameText::eWatchAd), Styles::Caption.Tinted(Theme::Blue)).Fill().Bind(game.WatchAdTutorial)}).Height(32),
    });
}

// A hold needs both ends: the press and the release go to separate methods of the game. The key is
// named only when the device is no phone.
Node Throttle(Game& game) {
    return Group({
        RoundButton("speedometer", Theme::Green).Left().Named("Rev")
            .OnHold(game, &Game::OnThrottleButtonPressed, &Game::OnThrottleButtonReleased),
        Text(Loc(GameText::ePressTheThrottle, Device::IsPhone() ? "" : " (W)"), Styles::Caption, Align::Left)
            .Left(128).Right().Top(16).Bottom(16).Bind(game.ThrottleTutorial),
    }).Size(272, 112);
}

} // namespace

UIGameOverVideoAdGame& BuildMultiplierGame(Object& root, bool portrait) {
    // The game component is added to this layer before the dialog is built, because Dial, Prize
    // and Throttle bind their widgets to its fields.
    Object& layer = Build(root, Group().Named("MultiplierGame"));
    auto& game = layer.Add<Game>();
    game.VechicleForEngineSound = AddShowcaseEngine(layer).Get<QIVVehicleController::VehicleControllerImpl>();
    // Closing the dialog counts as skipping the game.
    const DialogDesc frame{.Title = Loc(GameText::eEarnMore), .OnClose = [&game] { game.OnSkipButtonClicked(); }};
    // In portrait the throttle is hidden but still built, so that the game's ThrottleTutorial is
    // bound in both layouts.
    Build(layer, (portrait
        ? Dialog(frame, {Dial(game).Top(), Prize(game).Bottom().Height(240), Throttle(game).Hidden()}).Size(672, 720).Y(-136)
        : Dialog(frame, {Dial(game).Left(48), Prize(game).Right(32).Width(384).Top().Height(240), Throttle(game).Right(88).Bottom()})
              .Size(928, 496).Y(-12))
        .Blocking().Bind(game.MainWidget));
    return game;
}
// clang-format on

} // namespace vx::screens
