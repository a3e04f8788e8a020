// The instruments: a rev counter for the views from outside the car, and a smaller speedometer for the cockpit, round
// which the revs run as a segmented arc.
#include "content/screens/hud/HudParts.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/SpriteLibrary.h"
#include "game/hud/gauges/Meters.h"
#include "game/hud/gauges/RPMMeterCircular.h"
#include "vehicle/cockpit/AnalogGauge.h"

namespace vx::screens::hud {

namespace {

// Both this and Centre are hidden by constants of the same name inside the cockpit namespace
// below, so a function there that says Side means 192 and one out here means 224.
constexpr float Side = 224;
constexpr Vec2 Centre{Side / 2};
// DrawScale takes this end as given: its 40 ticks stand for 250 rpm apiece and its figures run
// from 0 to 10, in thousands. A new top needs new ticks there as well.
constexpr float TopRpm = 10000;
// These two angles are what the fills of UIManager::SetGaugeMaxRPM come to, with 5000 rpm straight up.
constexpr float HalfSweep = 136;
// Counted anticlockwise from 185 degrees, which ends straight up. The band is drawn only as far as
// 136, so the first 49 degrees of this fill pass over the gap at the dial's foot and show nothing.
constexpr float RedLineSweep = 185;
constexpr float ScaleRadius = 100;

/// Degrees are clockwise from the top.
Vec2 OnDial(float degrees, float radius, Vec2 centre = Centre) {
    // Canvas y grows downwards, hence the minus on the cosine: 0 degrees gives a point straight
    // above the centre and 90 one to its right.
    return centre + radius * Vec2{std::sin(degrees * DegreesToRadians), -std::cos(degrees * DegreesToRadians)};
}

void DrawBand(Canvas& canvas, float radius, float width, const Brush& brush, Vec2 centre = Centre) {
    // Canvas arcs start from the right-hand side rather than the top, so 90 is taken off: the band
    // runs from -226 to 46 degrees and leaves an 88 degree gap at the foot.
    canvas.Arc(centre, radius, -90 - HalfSweep, -90 + HalfSweep).Stroke(brush, width, Canvas::Cap::eButt);
}

/// A dial's dark glass, clearer towards its middle, and its rim, lit from above.
void DrawGlass(Canvas& canvas, Vec2 centre, float radius, float clearTo, float rimLight) {
    const Color glass = Color::Hex(0x080B12);
    canvas.Circle(centre, radius)
        .Fill(Brush::Radial(
            centre, radius,
            {{0, glass.WithAlpha(0.86f)}, {clearTo, glass.WithAlpha(0.8f)}, {1, Color::Hex(0x161C2B, 0.72f)}}));
    canvas.Circle(centre, radius - 0.5f)
        .Stroke(Brush::Linear({0, 0}, {0, 2 * centre.y},
                              {{0, Colors::White.WithAlpha(rimLight)}, {1, Colors::White.WithAlpha(0.08f)}}),
                1.5f);
}

// Steps of 6.8 degrees put tick 0 at -136, tick 20 straight up and tick 40 at 136. Drawn twice,
// faint in the face and white as a sprite of its own, so both must share this geometry for one to
// lie exactly on the other.
void DrawScale(Canvas& canvas, Color ink) {
    constexpr int Ticks = 40;
    for (int tick = 0; tick <= Ticks; ++tick) {
        const float angle = Math::Lerp(-HalfSweep, HalfSweep, float(tick) / Ticks);
        const bool isWhole = tick % 4 == 0;
        canvas.Line(OnDial(angle, ScaleRadius - (isWhole ? 11.0f : 5.0f)), OnDial(angle, ScaleRadius))
            .Stroke(ink, isWhole ? 2.8f : 1.3f, Canvas::Cap::eButt);
        if (isWhole) {
            canvas.Text(std::to_string(tick / 4), OnDial(angle, 77), {.Size = 18, .Font = Canvas::Face::eBoldItalic})
                .Fill(ink);
        }
    }
}

// Holds the unlit state of the dial. The rim track, at radius 105 and 5 wide, and the faint scale
// sit exactly under the rim of DrawSweep and the "dial-scale" sprite, which are filled over them.
void DrawFace(Canvas& canvas) {
    DrawGlass(canvas, Centre, 111, 0.55f, 0.55f);
    DrawBand(canvas, 105, 5, Colors::White.WithAlpha(0.12f));
    DrawBand(canvas, 62, 1.2f, Colors::White.WithAlpha(0.2f));
    DrawScale(canvas, Colors::White.WithAlpha(0.2f));
}

void DrawSweep(Canvas& canvas) {
    // The glow covers radii 63 to 103, and its gradient is clear until 0.6 of 103, about 62, so it
    // fades out just where the band's inner edge lies.
    DrawBand(canvas, 83, 40,
             Brush::Radial(Centre, 103, {{0.6f, Colors::White.WithAlpha(0)}, {1, Colors::White.WithAlpha(0.3f)}}));
    DrawBand(canvas, 105, 5, Colors::White);
}

// The cockpit's speedometer. Its scale is in the player's unit, which is written under the figures.
namespace cockpit {

constexpr float Side = 192;
// OnDial and DrawBand have the outer Centre as their default, fixed where they are declared.
// Drawing for the cockpit must pass this one, or it lands round (112, 112) instead of (96, 96).
constexpr Vec2 Centre{Side / 2};
constexpr float TopSpeed = 400;
// With a width of 9 the band covers radii 81.5 to 90.5, which leaves room for the speed figures
// between it and the scale at 64.
constexpr float RevRadius = 86;
constexpr float RevWidth = 9;
constexpr int RevSegments = 12;
constexpr float ScaleRadius = 64;

void DrawRevBand(Canvas& canvas, float radius, float width, const Brush& brush) {
    DrawBand(canvas, radius, width, brush, Centre);
}

void DrawFace(Canvas& canvas) {
    DrawGlass(canvas, Centre, 95, 0.6f, 0.5f);
    DrawRevBand(canvas, RevRadius, RevWidth, Colors::White.WithAlpha(0.1f));
    constexpr int Ticks = 40; // Every 10, and longer every 50.
    for (int tick = 0; tick <= Ticks; ++tick) {
        const float angle = Math::Lerp(-HalfSweep, HalfSweep, float(tick) / Ticks);
        const bool isMajor = tick % 5 == 0;
        canvas.Line(OnDial(angle, ScaleRadius - (isMajor ? 9.0f : 4.0f), Centre), OnDial(angle, ScaleRadius, Centre))
            .Stroke(Colors::White.WithAlpha(isMajor ? 0.9f : 0.45f), isMajor ? 2.4f : 1.2f, Canvas::Cap::eButt);
        if (tick % 10 == 0) {
            // Multiplied before it is divided, so the whole-number division loses nothing: tick 10
            // gives 10 * 400 / 40 = 100. The figures stand outside the scale, at radius 70.
            canvas
                .Text(std::to_string(tick * int(TopSpeed) / Ticks), OnDial(angle, 70, Centre),
                      {.Size = 12, .Font = Canvas::Face::eBoldItalic})
                .Fill(Colors::White.WithAlpha(0.85f));
        }
    }
}

/// Dark cuts across the revs' arc, which turn it into lamps.
void DrawRevSegments(Canvas& canvas) {
    // Eleven cuts part twelve lamps, about 22.7 degrees each. The two ends of the arc need no cut,
    // so the loop leaves out 0 and RevSegments.
    for (int cut = 1; cut < RevSegments; ++cut) {
        const float angle = Math::Lerp(-HalfSweep, HalfSweep, float(cut) / RevSegments);
        // Each cut runs from radius 77 to 95, beyond both edges of the band, and so also crosses
        // the red line's thin arc, which covers 92 to 95.
        canvas.Line(OnDial(angle, RevRadius - RevWidth, Centre), OnDial(angle, RevRadius + RevWidth, Centre))
            .Stroke(Color::Hex(0x080B12), 2.5f, Canvas::Cap::eButt);
    }
}

void AddSprites() {
    const auto add = [](const char* name, std::function<void(Canvas&)> draw) {
        SpriteLibrary::Add(name, {.Size = Vec2{Side}, .Draw = std::move(draw)});
    };
    add("cockpit-face", DrawFace);
    add("cockpit-revs", [](Canvas& canvas) { DrawRevBand(canvas, RevRadius, RevWidth, Colors::White); });
    // Lies just outside the revs' band, which ends at 90.5, so the red line and the revs never
    // cover each other.
    add("cockpit-red-line", [](Canvas& canvas) { DrawRevBand(canvas, RevRadius + 7.5f, 3, Colors::White); });
    add("cockpit-segments", DrawRevSegments);
    SpriteLibrary::Add("cockpit-needle", {.Size = {8, 30}, .Draw = [](Canvas& canvas) {
                                              // Two units wide at the tip and six at the foot,
                                              // pointing up. It is white so that the node's tint
                                              // gives its colour.
                                              canvas.Polygon({{3, 0}, {5, 0}, {7, 30}, {1, 30}}).Fill(Colors::White);
                                          }});
}

} // namespace cockpit

// The shift lights above the speed: lamps that light from the left as the revs near the red line.
namespace shift {

constexpr Vec2 Size{66, 9};
constexpr int Lamps = 5;
constexpr float Gap = 3;

void DrawLamps(Canvas& canvas, bool inColour) {
    const Color colours[Lamps] = {Theme::Green, Theme::Green, Theme::Yellow, Theme::Yellow, Theme::Red};
    // Four gaps of 3 are taken from 66, and the remaining 54 makes five lamps of 10.8. The last
    // one starts at 55.2 and ends at the right edge.
    const float width = (Size.x - Gap * (Lamps - 1)) / Lamps;
    for (int lamp = 0; lamp < Lamps; ++lamp) {
        canvas.RoundedRect({float(lamp) * (width + Gap), 0, width, Size.y}, 2.5f)
            .Fill(inColour ? colours[lamp] : Colors::White);
    }
}

void AddSprites() {
    SpriteLibrary::Add("shift-lamps", {.Size = Size, .Draw = [](Canvas& canvas) { DrawLamps(canvas, true); }});
    SpriteLibrary::Add("shift-lamps-plain", {.Size = Size, .Draw = [](Canvas& canvas) { DrawLamps(canvas, false); }});
}

} // namespace shift

// RightGauges runs this before it builds the nodes that name these sprites.
void AddSprites() {
    cockpit::AddSprites();
    shift::AddSprites();
    const auto add = [](const char* name, std::function<void(Canvas&)> draw) {
        SpriteLibrary::Add(name, {.Size = Vec2{Side}, .Draw = std::move(draw)});
    };
    add("dial-face", DrawFace);
    add("dial-sweep", DrawSweep);
    add("dial-scale", [](Canvas& canvas) { DrawScale(canvas, Colors::White); });
    // Reaches from radius 94.5 to 107.5, so its outer edge meets that of the rim in DrawSweep.
    add("dial-band", [](Canvas& canvas) { DrawBand(canvas, 101, 13, Colors::White); });
    SpriteLibrary::Add("dial-needle", {.Size = {12, 48}, .Draw = [](Canvas& canvas) {
                                           canvas.Polygon({{5, 0}, {7, 0}, {9.5f, 48}, {2.5f, 48}}).Fill(Colors::White);
                                       }});
}

// The start is in degrees clockwise from the top, whichever way the fill then runs. The object
// must already have a Sprite, as the step reads it without a check.
Node::Step Arc(float start, float sweep) {
    return [=](Object& object) {
        Sprite& sprite = *object.Get<Sprite>();
        sprite.ArcStart = start;
        sprite.ArcSweep = sweep;
    };
}

RPMMeterCircular& AddMeter(Object& object) {
    auto& meter = object.Add<RPMMeterCircular>();
    meter.maxValue = TopRpm;
    // Needle angles count anticlockwise, the opposite of OnDial. So 136 is the lower left, where
    // the scale has its 0, and -136 the lower right; halfway between them is straight up.
    meter.minAngle = HalfSweep;
    meter.maxAngle = -HalfSweep;
    return meter;
}

// clang-format off
Node Gear() {
    return Art(Sprites::Rounded, {.Tint = Theme::Yellow, .FootTint = Color::Hex(0xFFD0A0), .Slant = Theme::Slant}, {
        Text("N", Figures.Sized(26).Tinted(Theme::Ink)).Fill(4, 0).Then(Shows(Channel::TWO)),
    }).Size(54, 30);
}

/// Lit from the left as the revs climb towards the red line; past it they all flash red. UIManager::SetGaugeMaxRPM
/// fits the scale to the car.
Node ShiftLamps(UIManager& hud) {
    return Group({
        Art("shift-lamps-plain", {.Tint = Theme::White.WithAlpha(0.12f)}),
        Art("shift-lamps", {.Fill = FillMode::eRightwards, .Amount = 0}),
        Art("shift-lamps-plain", {.Tint = Colors::Clear}),
    }).Size(shift::Size.x, shift::Size.y).With<AnalogGaugeLCD>([&hud](AnalogGaugeLCD& lamps) {
        // The parts are found by their place in the group above: 0 is the dim track, 1 the
        // coloured lamps that fill, 2 the clear layer for the flash. Reordering those children
        // would drive the wrong sprites.
        const auto& parts = lamps.Owner().Children();
        lamps.FilledSprite = parts[1]->Get<Sprite>();
        lamps.EffectSprite1 = parts[2]->Get<Sprite>();
        lamps.EffectColor1 = Theme::Red;
        lamps.EffectTime1 = 0.08f;
        hud.ShiftLamps = lamps;
    }).Then(Feeds(Channel::ZERO, "AnalogGaugeLCD", "Value"));
}

// Fills in the meter's sprite and needle fields through Bind, so the meter has to exist before the
// node is made.
Node Dial(RPMMeterCircular& meter, UIManager& hud) {
    constexpr FillMode Backwards = FillMode::eAnticlockwise;
    // Children are listed from back to front. The needle's art sits 85 above the middle of a small
    // group on the dial's centre, covering radii 61 to 109; the group is what turns, so the art
    // swings round the dial.
    return Art("dial-face", {}, {
        Art("dial-band", {.Tint = Color::Hex(0xFF2A20, 0.9f), .Fill = Backwards, .Amount = 0})
            .Then(Arc(RedLineSweep, RedLineSweep)).Bind(meter.RedLineSprite),
        Art("dial-band", {.Tint = Color::Hex(0x12060A, 0.55f), .Fill = Backwards, .Amount = 0})
            .Then(Arc(180, 360)).Bind(meter.MaxRPMSprites),
        Art("dial-sweep", {.Tint = Theme::Yellow, .Fill = FillMode::eClockwise, .Amount = 0})
            .Then(Arc(360 - HalfSweep, 2 * HalfSweep)).Bind(meter.FilledSprites),
        Art("dial-scale", {.Fill = FillMode::eClockwise}).Then(Arc(180, 360)).Bind(meter.NumberSprite),
        ShiftLamps(hud).Y(50),
        Group({Art("dial-needle", {.Tint = Color::Hex(0xFF4A30)}).Size(12, 48).Y(85)}).Size(12).Rotated(HalfSweep).Bind(meter.needle),
        Text("0", Figures.Sized(62)).Size(112, 68).At(-2, 8).Then(Shows(Channel::ONE)),
        Unit(true, Styles::Small.Sized(16), Align::Centre).Size(64, 20).Y(-32),
        Gear().Y(-74),
    });
}

/// The revs run clockwise round the rim to the car's limit, with the red line beyond them; the needle gives the speed.
Node CockpitDial(RPMMeterCircular& meter, UIManager& hud) {
    // Both directions cover the same 272 degrees, from opposite ends: clockwise from 224, the
    // lower left, and anticlockwise from 136, the lower right. An anticlockwise fill of 0.2 thus
    // reaches back 54.4 degrees to 81.6, which is 8000 on a scale of 10000.
    const auto sweep = [](FillMode fill) {
        return fill == FillMode::eClockwise ? Arc(360 - HalfSweep, 2 * HalfSweep) : Arc(HalfSweep, 2 * HalfSweep);
    };
    // The segments come after the red line and the revs, since their dark cuts must lie on top of
    // both.
    return Art("cockpit-face", {}, {
        Art("cockpit-red-line", {.Tint = Theme::Red, .Fill = FillMode::eAnticlockwise, .Amount = 0})
            .Then(sweep(FillMode::eAnticlockwise)).Bind(meter.RedLineSprite),
        Art("cockpit-revs", {.Tint = Theme::Yellow, .Fill = FillMode::eClockwise, .Amount = 0})
            .Then(sweep(FillMode::eClockwise)).Bind(meter.FilledSprites),
        Art("cockpit-segments"),
        Group({Art("cockpit-needle", {.Tint = Color::Hex(0xFF4A30)}).Size(8, 30).Y(52)}).Size(8).Rotated(HalfSweep)
            .With<Speedometer>([](Speedometer& speedometer) {
                // The group's own widget, not the needle's art: turning the group swings the art,
                // 52 above its middle, round the dial's centre.
                speedometer.gross = speedometer.Owner().Get<Widget>();
                speedometer.minAngle = HalfSweep;
                speedometer.maxAngle = -HalfSweep;
                // The same constant numbers the scale in DrawFace, so the needle and the figures
                // agree.
                speedometer.maxSpeed = cockpit::TopSpeed;
            }).Then(Feeds(Channel::ONE, "Speedometer", "Speed")),
        Art(Sprites::Pill, {.Tint = Theme::White.WithAlpha(0.14f)}).Size(30, 7).Y(38)
            .With<RPMMeter>([&hud](RPMMeter& lamp) {
                lamp.Effect = lamp.Owner().Get<Sprite>();
                // Equal to the tint the pill is built with, so it looks the same before the first
                // value arrives.
                lamp.color1 = Theme::White.WithAlpha(0.14f);
                lamp.color2 = Theme::Yellow;
                lamp.color3 = Theme::Red;
                // Both thresholds are in rpm, on the same scale as maxValue.
                lamp.color1Threshold = 6000;
                lamp.color2Threshold = 7000;
                lamp.maxValue = TopRpm;
                hud.ShiftLight = lamp;
            }).Then(Feeds(Channel::ZERO, "RPMMeter", "Value")),
        Text("0", Figures.Sized(44)).Size(96, 50).Y(4).Then(Shows(Channel::ONE)),
        Unit(true, Styles::Small.Sized(14), Align::Centre).Size(56, 18).Y(-26),
        Gear().Y(-62),
    }).Size(cockpit::Side);
}

} // namespace

Node RightGauges(const Host& host) {
    AddSprites();
    UIManager& hud = host.Hud;
    // The meters run on objects of their own, since a channel finds a component by its kind.
    const auto metered = [&host](Ref<RPMMeterCircular>& field) -> RPMMeterCircular& {
        // Each call adds another child, so the two dials' meters never share an object.
        Object& object = host.Root.AddChild("Meter");
        field = AddMeter(object);
        // Feeds returns a step meant for a node; the meter has no node, so the step is run on its
        // object here.
        Feeds(Channel::ZERO, "RPMMeterCircular", "Value")(object);
        return *field;
    };
    Node cockpit = CockpitDial(metered(hud.InterriorRPMMeter), hud).Right().Hidden().Bind(hud.InterriorGauges);
    // The group is as large as the outer dial, and the smaller cockpit dial keeps to its right
    // side and to the edge the gauges are pinned to. TaughtAt's step reads the tutorial when it
    // runs, so AddTutorial has to come before that.
    Node gauges = Group({
        Group({
            Dial(metered(hud.ExterriorRPMMeter), hud).Bind(hud.ExterriorGauges),
            host.HasKeys ? cockpit.Bottom() : cockpit.Top(),
        }).Bind(hud.AcceleratedUIs1).Then(TaughtAt(host, Lesson::eEnd)),
    }).Named("RightGauges").Size(Side).Right(Edge).Bind(hud.RightGauges);
    // Thumbs need the lower corners; the top right is the banner's.
    return host.HasKeys ? gauges.Bottom(Edge) : gauges.Top(host.IsPortrait ? 128 : 72);
}
// clang-format on

} // namespace vx::screens::hud
