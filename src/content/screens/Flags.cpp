/*
 * Registers one sprite per flag, drawn by code on a field of 60 by 40 units. AddFlagSprites pairs
 * each name with a drawing function, and AddFlag wraps that function so that it paints inside
 * rounded corners. The shapes are painted in layers, so the order of the calls decides what stays
 * visible.
 */
#include "content/screens/Flags.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/SpriteLibrary.h"

namespace vx::screens {

namespace {

constexpr Vec2 Size{60, 40};
constexpr Vec2 Middle{30, 20};
constexpr Color Red = Color::Hex(0xD9202C);
constexpr Color Blue = Color::Hex(0x123C96);
constexpr Color Gold = Color::Hex(0xFFCC12);
constexpr Color Green = Color::Hex(0x0B8F3E);
constexpr Color White = Colors::White;

void Stripes(Canvas& canvas, bool upright, const std::vector<Color>& colors) {
    for (size_t i = 0; i < colors.size(); ++i) {
        // Each band is a full flag in size, and the next one covers what is too much. Three
        // upright colors start at x 0, 20 and 40. A repeated color gives a wider band: the Spanish
        // gold runs from y 10 to 30.
        const Vec2 corner = Size * (upright ? Vec2{1, 0} : Vec2{0, 1}) * (float(i) / float(colors.size()));
        canvas.Rectangle({corner.x, corner.y, Size.x, Size.y}).Fill(colors[i]);
    }
}

void DrawEnglish(Canvas& canvas) {
    canvas.Paint(Blue);
    for (const auto& [color, width] : {std::pair{White, 8.0f}, std::pair{Red, 3.0f}}) {
        canvas.Line({0, 0}, Size).Line({0, Size.y}, {Size.x, 0}).Stroke(color, width);
    }
    // The upright cross must come after the diagonals, which it covers. White stays visible for
    // 2.5 on both sides of the red: (13 - 8) / 2.
    for (const auto& [color, width] : {std::pair{White, 13.0f}, std::pair{Red, 8.0f}}) {
        canvas.Line({0, Middle.y}, {Size.x, Middle.y}).Line({Middle.x, 0}, {Middle.x, Size.y}).Stroke(color, width);
    }
}

void DrawTurkish(Canvas& canvas) {
    // The second circle, 2.5 further right, leaves a crescent 4.5 thick at the left and open at
    // the right.
    canvas.Paint(Red).Circle({22, 20}, 10).Fill(White).Circle({24.5f, 20}, 8).Fill(Red);
    std::vector<Vec2> star;
    for (int point = 0; point < 5; ++point) {
        // Steps of 144 degrees join every second tip of the star, from (30, 20) on.
        const float angle = Pi + float(point) * 0.8f * Pi;
        star.push_back(Vec2{35, 20} + 5.0f * Vec2{std::cos(angle), std::sin(angle)});
    }
    canvas.Polygon(star).Fill(White);
}

void DrawBrazil(Canvas& canvas) {
    canvas.Paint(Green).Polygon({{5, 20}, {30, 4}, {55, 20}, {30, 36}}).Fill(Gold).Circle(Middle, 9).Fill(Blue);
    canvas.Arc({27, 34}, 17, -106, -48).Stroke(White, 1.6f);
}

void DrawPortugal(Canvas& canvas) {
    // Two fifths of 60 put the border at x 24, the centre of the ring.
    Stripes(canvas, true, {Green.Shaded(0.75f), Green.Shaded(0.75f), Red, Red, Red});
    canvas.Circle({24, 20}, 8).Stroke(Gold, 3).RoundedRect({20, 15, 8, 10}, 3).Fill(White);
}

void AddFlag(const char* name, std::function<void(Canvas&)> draw) {
    SpriteLibrary::Add(name, {.Size = Size, .Draw = [draw = std::move(draw)](Canvas& canvas) {
                                  canvas.RoundedRect({0, 0, Size.x, Size.y}, 4).Clip();
                                  draw(canvas);
                              }});
}

} // namespace

void AddFlagSprites() {
    AddFlag("english", DrawEnglish);
    AddFlag("turkish", DrawTurkish);
    AddFlag("german", [](Canvas& canvas) { Stripes(canvas, false, {Colors::Black, Red, Gold}); });
    AddFlag("french", [](Canvas& canvas) { Stripes(canvas, true, {Blue, White, Red}); });
    AddFlag("spanish", [](Canvas& canvas) { Stripes(canvas, false, {Red, Gold, Gold, Red}); });
    AddFlag("brazil", DrawBrazil);
    AddFlag("portugal", DrawPortugal);
    AddFlag("russian", [](Canvas& canvas) { Stripes(canvas, false, {White, Blue, Red}); });
}

} // namespace vx::screens
