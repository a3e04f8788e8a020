/*
 * Draws the sprites of a prize wheel and of a rev counter, and registers them by name through
 * AddSprites. The face and the bezel share one size and centre, so the face can turn beneath a
 * bezel that keeps still. The dial and the needle are paired in the same way, and NeedleAngle sets
 * the scale that the dial's marks are drawn to. Angles count clockwise from straight up, except
 * those given to Arc, which start a quarter turn later, at the right.
 */
#include "content/screens/rewards/WheelArt.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/SpriteLibrary.h"
#include "menu/rewards/WheelRules.h"
#include "toolkit/screens/Theme.h"

namespace vx::screens::WheelArt {
namespace {

constexpr Vec2 Centre{Diameter / 2};
constexpr float FaceRadius = 228;
constexpr int TopRpm = 9000, RedLineRpm = 7000;

// One tint to a segment, in the order of WheelRules. A larger SegmentCount would leave the added
// segments at 0, which is black, and a smaller one would not compile.
constexpr std::array<uint32_t, WheelRules::SegmentCount> SegmentTints{0x2DB53A, 0xF0323C, 0x1E9BFF, 0x7B3FE4, 0xFF7A12,
                                                                      0xF23D9A, 0x12B5A8, 0x2C5BF0, 0xE8402A, 0xFFD84A};

/// Degrees clockwise from straight up.
Vec2 Towards(float degrees) { return {std::sin(degrees * DegreesToRadians), -std::cos(degrees * DegreesToRadians)}; }

Brush Brass(Vec2 from, Vec2 to) {
    return Brush::Linear(from, to,
                         {{0, Color::Hex(0xFFF6C2)},
                          {0.3f, Color::Hex(0xFFC61F)},
                          {0.55f, Color::Hex(0xC97600)},
                          {0.78f, Color::Hex(0xFFD44D)},
                          {1, Color::Hex(0x9C5600)}});
}

void DrawFace(Canvas& canvas) {
    constexpr float Half = WheelRules::SegmentDegrees / 2;
    for (int i = 0; i < WheelRules::SegmentCount; ++i) {
        const Color tint = Color::Hex(SegmentTints[size_t(i)]);
        // Turns an angle from straight up into one for Arc: 0 becomes -90, the top of the circle.
        const float middle = WheelRules::CentreOf(i) - 90;
        canvas.MoveTo(Centre).Arc(Centre, FaceRadius, middle - Half, middle + Half).Close();
        canvas.Fill(
            Brush::Radial(Centre, FaceRadius,
                          {{0.15f, tint.Shaded(0.45f)}, {0.6f, tint}, {1, Math::Lerp(tint, Theme::White, 0.14f)}}));
    }
    // A loop of its own, because a segment filled after a line would cover half of that line.
    // `Half` moves from a segment's centre to its border.
    for (int i = 0; i < WheelRules::SegmentCount; ++i) {
        const Vec2 out = Towards(WheelRules::CentreOf(i) + Half);
        canvas.Line(Centre, Centre + out * FaceRadius).Stroke(Colors::Black.WithAlpha(0.22f), 7);
        canvas.Line(Centre, Centre + out * FaceRadius).Stroke(Color::Hex(0xFFE9A0), 3);
        canvas.Circle(Centre + out * (FaceRadius - 14), 5.5f).Fill(Color::Hex(0xFFF6D8));
    }
}

void DrawHub(Canvas& canvas) {
    constexpr float Radius = 52;
    canvas.Circle(Centre + Vec2(0, 5), Radius + 12)
        .Fill(Brush::Radial(Centre + Vec2(0, 5), Radius + 12,
                            {{0.7f, Colors::Black.WithAlpha(0.6f)}, {1, Colors::Clear}}));
    canvas.Circle(Centre, Radius).Fill(Brass(Centre - Radius, Centre + Radius));
    canvas.Circle(Centre, Radius - 9)
        .Fill(Brush::Radial(Centre - Vec2(12, 18), Radius + 10, {{0, Color::Hex(0x46557D)}, {1, Theme::Night}}));
}

void DrawBezel(Canvas& canvas) {
    constexpr float Outer = Diameter / 2;
    // The gloss below is an ellipse 300 wide to each side, so without this clip it would spill
    // over the face's edge.
    canvas.Save().Circle(Centre, FaceRadius).Clip();
    canvas.Paint(Brush::Radial(Centre, FaceRadius, {{0.88f, Colors::Clear}, {1, Colors::Black.WithAlpha(0.5f)}}));
    canvas.Ellipse(Centre - Vec2(70, 150), {300, 190})
        .Fill(Brush::Linear({120, 20}, {230, 300},
                            {{0, Theme::White.WithAlpha(0.26f)}, {1, Theme::White.WithAlpha(0.03f)}}));
    canvas.Restore();
    // Two circles in one even-odd path leave a ring, with an open middle for the face to show
    // through. Its inner edge lies 5 inside the face's, which hides the seam.
    canvas.Circle(Centre, Outer - 1)
        .Circle(Centre, FaceRadius - 5)
        .FillEvenOdd(Brass({60, 0}, {Diameter - 60, Diameter}));
    canvas.Circle(Centre, BulbRadius)
        .Stroke(Brush::Linear({0, 0}, {0, Diameter}, {{0, Color::Hex(0x8E1626)}, {1, Color::Hex(0x4A0A18)}}), 21);
    // Bulbs start at the top and stand at equal angles, on top of the dark groove stroked above.
    for (int i = 0; i < BulbCount; ++i) {
        canvas.Circle(Centre + Towards(360.0f * float(i) / BulbCount) * BulbRadius, 6).Fill(Color::Hex(0xD99A3C));
    }
    DrawHub(canvas);
}

void DrawPointer(Canvas& canvas) {
    constexpr Vec2 Pin{28, 26};
    // The arc runs 236 degrees over the top, from 152 to 388, and leaves an opening centred on
    // straight down, where the lines meet in a tip 46 below the pin. It is traced anew for the
    // shadow, the fill and the outline.
    const auto drop = [&canvas](Vec2 at) -> Canvas& {
        return canvas.Arc(at, 21, 152, 388).LineTo(at + Vec2(0, 46)).Close();
    };
    drop(Pin + Vec2(2, 5)).Fill(Colors::Black.WithAlpha(0.4f));
    drop(Pin).Fill(Brush::Linear({8, 4}, {48, 64}, {{0, Color::Hex(0xFF7A66)}, {1, Color::Hex(0xB80F1E)}}));
    drop(Pin).Stroke(Theme::White, 3.5f);
    canvas.Circle(Pin, 9).Fill(Brass(Pin - 9.0f, Pin + 9.0f));
}

void DrawDial(Canvas& canvas) {
    constexpr Vec2 Middle{DialSize / 2};
    constexpr float Radius = DialSize / 2 - 3;
    canvas.Circle(Middle, Radius)
        .Fill(Brush::Radial(Middle, Radius, {{0, Color::Hex(0x222B44)}, {1, Color::Hex(0x06080E)}}));
    canvas.Circle(Middle, Radius).Stroke(Brass({0, 0}, Vec2{DialSize}), 5);
    // The red band runs from 7000 to 9000, about 69 to 125 degrees from the top, less the quarter
    // turn for Arc.
    canvas.Arc(Middle, Radius - 13, NeedleAngle(RedLineRpm) - 90, NeedleAngle(TopRpm) - 90)
        .Stroke(Theme::Red, 12, Canvas::Cap::eButt);
    // A step of 250 makes every fourth mark a thousand, which is longer and has a numeral.
    // Changing the step to one that does not divide 1000 would lose some numerals.
    for (int rpm = 0; rpm <= TopRpm; rpm += 250) {
        const Vec2 out = Towards(NeedleAngle(float(rpm)));
        const bool isThousand = rpm % 1000 == 0;
        canvas.Line(Middle + out * (Radius - 7), Middle + out * (Radius - (isThousand ? 23 : 15)))
            .Stroke(Theme::White.WithAlpha(isThousand ? 1 : 0.5f), isThousand ? 3 : 1.5f, Canvas::Cap::eButt);
        if (isThousand) {
            canvas
                .Text(std::to_string(rpm / 1000), Middle + out * (Radius - 39),
                      {.Size = 22, .Font = Canvas::Face::eBoldItalic})
                .Fill(rpm >= RedLineRpm ? Theme::Red : Theme::White);
        }
    }
}

// Drawn pointing straight up, which is NeedleAngle's 0, and centred on the sprite, so that turning
// the sprite about its middle swings the needle about its cap.
void DrawNeedle(Canvas& canvas) {
    constexpr Vec2 Middle{DialSize / 2};
    canvas.Polygon({Middle + Vec2(-1, -100), Middle + Vec2(1, -100), Middle + Vec2(5, 24), Middle + Vec2(-5, 24)})
        .Fill(Theme::Yellow);
    canvas.Circle(Middle, 15).Fill(Brush::Radial(Middle, 15, {{0, Color::Hex(0x56658C)}, {1, Color::Hex(0x1B2232)}}));
    canvas.Circle(Middle, 15).Stroke(Theme::Yellow, 2.5f);
}

} // namespace

// Spreads 0 to TopRpm over 250 degrees around the top: 0 gives -125, 4500 gives 0 and 9000 gives
// 125. Values outside are held at the ends. A whole-number rpm would make the division lose its
// fraction, so the parameter has to stay a float.
float NeedleAngle(float rpm) {
    constexpr float Sweep = 250;
    return (Math::Clamp01(rpm / TopRpm) - 0.5f) * Sweep;
}

void AddSprites() {
    SpriteLibrary::Add(Face, {.Size = Vec2{Diameter}, .Draw = DrawFace});
    SpriteLibrary::Add(Bezel, {.Size = Vec2{Diameter}, .Draw = DrawBezel});
    SpriteLibrary::Add(Pointer, {.Size = {56, 80}, .Draw = DrawPointer});
    SpriteLibrary::Add(Dial, {.Size = Vec2{DialSize}, .Draw = DrawDial});
    // Has the dial's size, so that the two middles meet when one is laid over the other.
    SpriteLibrary::Add(Needle, {.Size = Vec2{DialSize}, .Draw = DrawNeedle});
}

} // namespace vx::screens::WheelArt
