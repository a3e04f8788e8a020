// The six layouts of on-screen controls. For thumbs they are large and lie in both lower corners; beside a keyboard
// they are small, keep to the left, and name their keys.
#include "content/screens/Loc.h"
#include "content/screens/hud/ControlArt.h"
#include "content/screens/hud/HudParts.h"
#include "game/hud/controls/UIControllerManager.h"
#include "game/hud/controls/UIInputCalibration.h"
#include "game/hud/controls/UISteeringWheel.h"
#include "game/hud/gauges/Meters.h"
#include "player/PlayerData.h"

namespace vx::screens::hud {

namespace {

using Events = UIEventForwarder;
using Notice = void (Events::*)();

/// The handlers of a button that is held down.
struct Control {
    // The order matters for the constants below: press first, then release.
    Notice Pressed, Released;
};

// These share their names with the pictures in ControlArt, which is why the pictures are always
// written with their namespace here.
constexpr Control Throttle{&Events::OnThrottlePressed, &Events::OnThrottleReleased};
constexpr Control Brake{&Events::OnBrakePressed, &Events::OnBrakeReleased};
constexpr Control HandBrake{&Events::OnHandBrakePressed, &Events::OnHandBrakeReleased};
constexpr Control Left{&Events::OnTurnLeftPressed, &Events::OnTurnLeftReleased};
constexpr Control Right{&Events::OnTurnRightPressed, &Events::OnTurnRightReleased};
constexpr Control ShiftUp{&Events::OnShiftUpButtonPressed, &Events::OnShiftUpButtonReleased};
constexpr Control ShiftDown{&Events::OnShiftDownButtonPressed, &Events::OnShiftDownButtonReleased};
constexpr Control Selector{&Events::OnSelectorButtonPressed, &Events::OnSelectorButtonReleased};
constexpr Control Nitro{&Events::OnNitroButtonPressed, &Events::OnNitroButtonReleased};
using Kind = Config::Game::Controllers::EControllerType;

// Three kinds of steering, each with and without a throttle. Layout takes the number apart again,
// so the count and that arithmetic belong together.
constexpr int ModeCount = 6;
constexpr int OneHandMode = PlayerData::DEFAULT_LANDSCAPE_CONTROLLER_MODE;
constexpr float KeyboardScale = 0.6f;

/// A size for thumbs, made smaller beside a keyboard.
float Sized(const Host& host, float forThumbs) {
    // Rounded so that sizes stay whole: 104 * 0.6 = 62.4 becomes 62.
    return host.HasKeys ? std::round(forThumbs * KeyboardScale) : forThumbs;
}

// clang-format off
Node Holding(const Host& host, Node button, Control control, const char* name, const char* key) {
    // One event reports both ends of a touch, and its flag picks the handler. The callback holds
    // the pair by value and refers only to the event forwarder, which therefore has to outlive the
    // button.
    button.Named(name).Then([&events = host.Events, control](Object& object) {
        object.Get<Widget>()->OnPressEvent.Subscribe(&events, [&events, control](bool pressed) {
            std::invoke(pressed ? control.Pressed : control.Released, events);
        });
    });
    // The key cap hangs 12 below the button; the controls are lifted a little higher beside a
    // keyboard, which leaves room for it.
    return host.HasKeys ? button.Add({KeyCap(key).Bottom(-12)}) : button;
}

Node ThrottleButton(const Host& host) {
    // Every layout that has pedals makes its own, so ThrottleButtons is bound once for each. 104
    // by 156 keeps the picture's proportion of 2 to 3.
    return Holding(host, BareButton({Art(ControlArt::Throttle)}), Throttle, "Throttle", "W").Bind(host.Events.ThrottleButtons)
        .Size(Sized(host, 104), Sized(host, 156)).Bottom().Then(TaughtAt(host, Lesson::eThrottle));
}

Node BrakeButton(const Host& host) {
    return Holding(host, BareButton({Art(ControlArt::Brake)}), Brake, "Brake", "S").Bind(host.Events.BrakeButtons)
        .Size(Sized(host, 112)).Bottom().Then(TaughtAt(host, Lesson::eBrake));
}

/// The hand brake pulls the cockpit's lever; the car itself takes no notice of it.
Node HandBrakeButton(const Host& host) {
    return Holding(host, RoundButton(ControlArt::HandBrake, Theme::Red), HandBrake, "HandBrake", "Q")
        .Size(Sized(host, 80)).Then(TaughtAt(host, Lesson::eEnd));
}

/// Puts the keys that steer at the lower corners of what steers.
Node WithSteeringKeys(const Host& host, Node steering) {
    return host.HasKeys ? steering.Add({KeyCap("A").Left(-2).Bottom(-12), KeyCap("D").Right(-2).Bottom(-12)}) : steering;
}

Node Arrows(const Host& host) {
    // Two buttons of 120 in a width of 256 leave 16 between them; beside a keyboard it is 72 twice
    // in 154, which leaves 10.
    const float side = Sized(host, 120);
    return Group({
        Holding(host, RoundButton("chevron-left"), Left, "Left", "A").Left().Size(side).Bind(host.Events.LeftButtons),
        Holding(host, RoundButton("chevron-right"), Right, "Right", "D").Right().Size(side).Bind(host.Events.RightButtons),
    }).Size(Sized(host, 256), side);
}

Node Wheel(const Host& host) {
    // Beside a keyboard the wheel is 200 * 0.6 = 120 across, for thumbs 232.
    return WithSteeringKeys(host, Group({Art(ControlArt::Wheel)})).Named("Wheel").Blocking().Size(Sized(host, host.HasKeys ? 200 : 232))
        .With<UISteeringWheel>([](UISteeringWheel& wheel) {
            wheel.ColliderWidget = wheel.Owner().Get<Widget>();
            // Takes the first child as the part that turns. The picture is put in before the key
            // caps are added, so the caps stay still.
            wheel.SteeeringWheel = wheel.Owner().Children().front()->Get<Widget>();
        });
}

/// A knob on a track; the whole node takes the touches.
template <class Stick> Node StickOf(UIControllerManager& controls, Node track) {
    // The knob is 88 across, and the sticks find it by the path "Track/Knob" below, so neither
    // name can change alone.
    const Node knob = Art(Sprites::Disc, {.Tint = Theme::White.WithAlpha(0.85f), .FootTint = Theme::Muted}, {
        Icon("steering", Theme::Ink).Size(48),
    }).Named("Knob").Size(88);
    return Group({track.Add({knob}).Named("Track")}).Named("Stick").Blocking()
        .template With<Stick>([&controls](Stick& stick) {
            stick.MainCollider = stick.Owner().template Get<Widget>();
            stick.BackGroundWidget = stick.Owner().Child("Track")->template Get<Widget>();
            stick.ForegroundWidget = stick.Owner().Child("Track/Knob")->template Get<Widget>();
            // The manager collects the sticks of all layouts here, whichever layout is showing.
            controls.SteeringSticks.emplace_back(stick);
        });
}

Node SlidingStick(UIControllerManager& controls) {
    // The node is 308 wide, the track's 220 plus the knob's 88, so the knob stays inside the touch
    // area even when its centre reaches an end of the track.
    return StickOf<UISteeringStick>(controls, Art(Sprites::Pill, {.Tint = Smoke}).Size(220, 44)).Size(308, 140);
}

/// The stick comes to wherever the lower part of the screen is touched.
Node FloatingStick(UIControllerManager& controls) {
    const Color faint = Theme::White.WithAlpha(0.7f);
    // Up is green and down is red, the colours that mark the throttle and the brake on the pedals.
    const Node pad = Art(Sprites::Disc, {.Tint = Smoke.WithAlpha(0.3f)}, {
        Art(Sprites::RingThin, {.Tint = Theme::White.WithAlpha(0.4f)}),
        Icon("chevron-up", Theme::Green).Top(8).Size(44),
        Icon("chevron-down", Theme::Red).Bottom(8).Size(44),
        Icon("chevron-left", faint).Left(8).Size(44),
        Icon("chevron-right", faint).Right(8).Size(44),
    });
    // The outer group is the surface that answers touches and the stick is only a part of it,
    // which is what lets the stick move to the finger.
    return Group({StickOf<UISteeringStickFourAxis>(controls, pad).Size(208).Bottom(24)}).Blocking()
        .With<UIFloatingJoystickPositioner>([](UIFloatingJoystickPositioner& positioner) {
            // StickOf gives this name, and the stick must already carry its
            // UISteeringStickFourAxis when this runs.
            Object& stick = *positioner.Owner().Child("Stick");
            positioner.ActivationSurface = positioner.Owner().Get<Widget>();
            positioner.JoystickRoot = stick.Get<Widget>();
            positioner.Joystick = stick.Get<UISteeringStickFourAxis>();
            positioner.JoystickBackground = stick.Child("Track")->Get<Widget>();
        });
}

Node Steering(const Host& host, UIControllerManager& controls, Kind kind) {
    switch (kind) {
    case Kind::eButtons: return Arrows(host);
    // In portrait the wheel gives way to a stick that slides sideways.
    case Kind::eWheel: return host.IsPortrait ? SlidingStick(controls) : Wheel(host);
    // Tilting needs nothing to touch, so this node stays hidden unless there are keys to name.
    default: return WithSteeringKeys(host, Group({Icon("screen-rotation").Size(40).Y(8)})).Size(104, 56).Hidden(!host.HasKeys);
    }
}

Node Layout(const Host& host, UIControllerManager& controls, int mode) {
    // Mode 3, for example, is kind 1 without a throttle: 3 / 2 = 1, and 3 % 2 is not 0. The order
    // of the modes thus follows the values of EControllerType.
    const Kind kind = Kind(mode / 2);
    const bool hasThrottle = mode % 2 == 0;
    // Here the floating stick is the whole layout, without pedals or hand brake. Other modes, and
    // this one with the setting off, go on to the usual arrangement.
    if (host.IsPortrait && Config::Game::PortraitOneHandControlsEnabled() && mode == OneHandMode) {
        return Group({FloatingStick(controls)});
    }
    Node brake = BrakeButton(host);
    Node throttle = ThrottleButton(host);
    Node handBrake = HandBrakeButton(host);
    // One row from the left: the brake covers 168 to 235, the throttle 244 to 306, and the hand
    // brake starts at 322. Without a throttle the hand brake moves up into its place at 244.
    if (host.HasKeys) {
        brake.Left(168);
        throttle.Left(244);
        handBrake.Left(hasThrottle ? 322 : 244).Bottom();
    } else if (kind == Kind::eTilt && hasThrottle) {
        brake.Left(8);
        throttle.Right(8);
        handBrake.Left(24).Bottom(128);
    } else {
        // The throttle covers 8 to 112 from the right, so the brake starts at 132 and ends at 244.
        // Without a throttle it moves to the edge and ends at 120. The hand brake beside it, at
        // 260 or 136, keeps 16 away in both cases.
        brake.Right(hasThrottle ? 132 : 8);
        // Beside the brake, or above it where the manual gearbox's buttons lie beside it.
        const bool above = hasThrottle && !host.IsPortrait;
        above ? handBrake.Right(148).Bottom(128) : handBrake.Right(hasThrottle ? 260 : 136).Bottom(16);
        throttle.Right(8);
    }
    Node layout = Group({Steering(host, controls, kind).Left(host.HasKeys && kind != Kind::eButtons ? 12 : 0).Bottom(), brake, handBrake});
    // The throttle gets its place in every mode, but only here is it decided whether the layout
    // contains it.
    return hasThrottle ? layout.Add({throttle}) : layout;
}

Node GearButtons(const Host& host) {
    // The pair is as wide as two buttons with 12 between them, 188 for thumbs.
    const float side = Sized(host, 88);
    Node pair = Group({
        Holding(host, RoundButton("minus"), ShiftDown, "ShiftDown", "G").Left().Size(side),
        Holding(host, RoundButton("plus"), ShiftUp, "ShiftUp", "T").Right().Size(side),
    }).Size(2 * side + 12, side);
    // In landscape the pair starts at 264, 20 past the brake's far edge at 244. Portrait has no
    // width for that, so it goes above the pedals: 176 clears the throttle's height of 156.
    return host.HasKeys ? pair.Left(92).Bottom(140) : pair.Right(host.IsPortrait ? 132 : 264).Bottom(host.IsPortrait ? 176 : 0);
}

Node Horn(const Host& host, Ref<Widget>& button) {
    // Two nodes, because two things are bound: the inner one is the button that the events know,
    // the outer one is the widget that the HUD knows.
    return Group({
        Holding(host, RoundButton("bullhorn"), Selector, "Horn", "E").Fill().Then(TaughtAt(host, Lesson::eHorn)).Bind(button),
    }).Size(Sized(host, 88));
}

/// The button is its own gauge: the ring shows what is left in the bottle.
Node NitroButton(const Host& host, Ref<Widget>& button) {
    // The bottle is there twice: a faint one that always shows, and a blue one over it that starts
    // invisible and appears through its own channel. The ring is full at a value of 100.
    const Node face = Art(Sprites::Disc, {.Tint = Smoke}, {
        RingMeter({.Tint = Theme::Blue}).Fill().With<RPMMeterLinear>([](RPMMeterLinear& gauge) {
            gauge.needle = gauge.Owner().Get<Sprite>();
            gauge.maxValue = 100;
        }).Then(Feeds(Channel::EIGHT, "RPMMeterLinear", "Value")),
        Art(ControlArt::Nitro, {.Tint = Theme::White.WithAlpha(0.3f)}).Fill(20),
        Art(ControlArt::Nitro, {.FootTint = Theme::Blue}).Fill(20).Alpha(0).Then(Feeds(Channel::EIGHTEEN, "Widget", "Shown")),
    });
    return Group({
        Holding(host, BareButton({face}), Nitro, "Nitro", "F").Fill().Then(TaughtAt(host, Lesson::eNitro)).Bind(button),
    }).Size(host.HasKeys ? 88 : 108);
}

Node NitroVideo(const Host& host) {
    return TileButton({.Tint = Smoke, .Slant = Theme::Slant}, {
        Icon("movie", Theme::Blue).Left(12).Size(28),
        Text(Loc(GameText::eFreeNitro), Styles::Heading.Sized(18)).Fill(10, 2).Left(42),
    }).Named("NitroVideo").Size(148, 48).OnClick(host.Events, &UIEventForwarder::OnWathcAdNitroButtonClicked);
}

Nodes SideButtons(const Host& host) {
    UIManager& hud = host.Hud;
    Events& events = host.Events;
    // The inner button goes to the events, and the binding added here concerns the group round it.
    Node horn = Horn(host, events.SelectorButton).Bind(hud.SelectorButtonWidget);
    Node nitro = NitroButton(host, events.NitroButton).Bind(hud.N2OButtonWidget);
    Node video = NitroVideo(host).Bind(hud.N2OWatchAdWidget);
    if (host.HasKeys) {
        return {horn.Left(Edge + 8).Bottom(168), nitro.Right(248).Bottom(28), video.Right(52).Bottom(252)};
    }
    // These places are set for both screen shapes, and the video button keeps clear of the nitro
    // button: 196 + 108 = 304, and it starts at 320.
    horn.Left(Edge + 8).Bottom(host.IsPortrait ? 196 : 268);
    nitro.Right(Edge + 6).Bottom(196);
    video.Right(Edge + 6).Bottom(320);
    // Portrait goes on to build a second, higher set with bindings of its own. The first set stays
    // in the tree either way and merely starts transparent if one-hand controls are enabled.
    if (!host.IsPortrait) {
        return {horn, nitro, video};
    }
    // One thumb reaches higher up the sides than into the corners.
    return {
        Group({horn, nitro, video}).Alpha(Config::Game::PortraitOneHandControlsEnabled() ? 0 : 1),
        Horn(host, events.PortraitOneHandSelectorButton).Left(Edge + 8).Bottom(290).Bind(hud.PortraitOneHandSelectorButtonWidget),
        NitroButton(host, events.PortraitOneHandNitroButton).Right(Edge + 6).Bottom(280).Bind(hud.PortraitOneHandN2OButtonWidget),
        NitroVideo(host).Right(Edge + 6).Bottom(404).Bind(hud.PortraitOneHandN2OWatchAdWidget),
    };
}

} // namespace

Nodes DrivingControls(const Host& host) {
    // Comes first, so that the pictures are registered before any node below names them.
    ControlArt::AddSprites();
    // The manager has to exist before the layouts, since they bind their nodes to it and their
    // sticks add themselves to its list.
    auto& controls = host.Root.Add<UIControllerManager>();
    host.Hud.ControllerManager = controls;
    host.Root.Add<UIInputCalibration>();
    Nodes nodes = SideButtons(host);
    // All six layouts are made at once, bound in the order of their modes and hidden, as are the
    // gear buttons. Nothing here chooses between them: showing one is left to whoever uses the
    // manager. They go to the front of the list, ahead of the side buttons.
    nodes.insert(nodes.begin(),
        Group(Repeat(ModeCount, [&](int mode) {
            return Layout(host, controls, mode).Named("Layout" + std::to_string(mode)).Hidden().Bind(controls.Controllers);
        })).Add({GearButtons(host).Hidden().Bind(controls.ManualGearButtons)})
            .Named("Controls").Left(Edge).Right(Edge).Bottom(host.HasKeys ? 28 : 20).Height(host.IsPortrait ? 720 : 240)
            .Bind(host.Hud.DownButtonsWidget));
    return nodes;
}
// clang-format on

} // namespace vx::screens::hud
