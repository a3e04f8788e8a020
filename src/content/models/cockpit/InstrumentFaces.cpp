// The picture on the instruments: the two dials in its upper two thirds, and the navigation screen below.
#include "content/models/cockpit/CockpitShapes.h"

#include "engine/render/Canvas.h"

namespace vx::CockpitShapes {

namespace {

constexpr int Width = 768;
constexpr int Height = 576;
// The picture is 0.36 m wide, so a metre is about 2133 pixels and the dial constants can stay in
// metres: each dial's centre falls about 200 pixels from ClusterMiddle, with a radius of about
// 137.
constexpr float PixelsAMetre = Width / 0.36f;
constexpr Vec2 ClusterMiddle{Width / 2.0f, Height / 3.0f};
constexpr Color Warning = Color::Hex(0xff3524);
constexpr Color Accent = Color::Hex(0xffb900);

struct Scale {
    float Top;
    float Step; ///< Between numbers; there is a small tick halfway.
    float RedFrom;
    const char* Unit;
};

void DrawDial(Canvas& canvas, float side, const Scale& scale) {
    const Vec2 centre = ClusterMiddle + Vec2{side * DialSpacing * PixelsAMetre, 0};
    const float radius = DialRadius * PixelsAMetre;
    // The canvas measures clockwise from the right; needles turn anticlockwise from the top.
    const auto angleOf = [&](float value) {
        // Built from Cockpit's own needle angles, so a change to NeedleStart or NeedleEnd moves
        // the printed scale too. A needle angle of 0 comes out as -90, straight up.
        return -90 - Math::Lerp(Cockpit::NeedleStart, Cockpit::NeedleEnd, value / scale.Top);
    };
    const auto at = [&](float value, float share) {
        const float angle = angleOf(value) * DegreesToRadians;
        return centre + Vec2{std::cos(angle), std::sin(angle)} * (radius * share);
    };
    canvas.Circle(centre, radius)
        .Fill(Brush::Radial(centre, radius, {{0.3f, Color::Hex(0x07090d)}, {1, Color::Hex(0x1a2638)}}));
    canvas.Arc(centre, radius * 0.42f, angleOf(0), angleOf(scale.Top)).Stroke(Accent.WithAlpha(0.7f), 3);
    if (scale.RedFrom < scale.Top) {
        canvas.Arc(centre, radius * 0.91f, angleOf(scale.RedFrom), angleOf(scale.Top))
            .Stroke(Warning, 14, Canvas::Cap::eButt);
    }
    // Counts half steps, so even ticks fall on whole steps and carry a number. With a Top of 260
    // and a Step of 40 the last tick is 13, at 260 itself, small and without a number.
    for (int tick = 0; float(tick) * scale.Step / 2 <= scale.Top; ++tick) {
        const float value = float(tick) * scale.Step / 2;
        const bool isNumbered = tick % 2 == 0;
        canvas.Line(at(value, isNumbered ? 0.84f : 0.89f), at(value, 0.96f)).Stroke(Colors::White, isNumbered ? 5 : 3);
        if (isNumbered) {
            canvas.Text(std::to_string(int(value)), at(value, 0.65f), {.Size = scale.Step > 1 ? 27.0f : 36.0f})
                .Fill(Colors::White);
        }
    }
    canvas.Text(scale.Unit, centre + Vec2{0, radius * 0.72f}, {.Size = 22}).Fill(Color::Hex(0x8fa0b8));
}

void DrawMap(Canvas& canvas) {
    constexpr Rect Area{0, Height * 2 / 3.0f, Width / 2.0f, Height / 3.0f};
    // Nothing here undoes the clip or the shift, so later drawing stays in the map's own 384 by
    // 192 pixels. That is why DrawMap comes last.
    canvas.Rectangle(Area).Clip().Translate({Area.X, Area.Y});
    canvas.Paint(Brush::Linear({0, 0}, {0, Area.Height}, {{0, Color::Hex(0x0a1220)}, {1, Color::Hex(0x182c48)}}));
    // The square term widens the gaps between rows towards the bottom, as on ground seen at a
    // slant: they start at 31, 48, 71, 100, 135 and 176, and the last, at 223, is clipped away.
    for (float i = -3; i <= 3; ++i) {
        canvas.Line({192 + i * 48, 0}, {192 + i * 130, 192})
            .Line({0, 100 + i * 32 + i * i * 3}, {384, 84 + i * 32 + i * i * 3});
    }
    canvas.Stroke(Color::Hex(0x35507a), 3);
    canvas.MoveTo({192, 192}).CurveTo({192, 90}, {186, 70}, {236, 0}).Stroke(Color::Hex(0x38b6ff), 12);
    canvas.Polygon({{192, 116}, {214, 164}, {192, 152}, {170, 164}}).Fill(Accent);
}

} // namespace

Image InstrumentFaces(const DialRanges& ranges) {
    Canvas canvas(Width, Height, Color::Hex(0x060709));
    DrawDial(canvas, -1, {ranges.TopRpm / 1000, 1, ranges.RedLineRpm / 1000, "x1000"});
    // Longer steps keep the numbers from crowding: 220 is numbered by 30 up to 210, and 330 by 40
    // up to 320.
    const float step = ranges.TopSpeed > 330 ? 60.0f : (ranges.TopSpeed > 220 ? 40.0f : 30.0f);
    // RedFrom equal to Top leaves this dial without a red band.
    DrawDial(canvas, 1, {ranges.TopSpeed, step, ranges.TopSpeed, "km/h"});
    canvas.RoundedRect({ClusterMiddle.x - 50, ClusterMiddle.y - 75, 100, 150}, 12).Fill(Color::Hex(0x0e1828));
    DrawMap(canvas);
    return canvas.ToImage();
}

} // namespace vx::CockpitShapes
