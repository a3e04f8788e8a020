/*
 * Draws the driving controls in code and registers each picture in the sprite library under the
 * name that the layouts use. AddSprites pairs every name with a size and a drawing function. The
 * drawings work in units of that size, so a size changed in one place has to change in the other
 * too. The wheel and the pedals share the dark glass and the bright edge, while the bottle and the
 * hand brake are white, ready for a tint.
 */
#include "content/screens/hud/ControlArt.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/SpriteLibrary.h"
#include "toolkit/screens/Theme.h"

namespace vx::screens::ControlArt {

namespace {

constexpr Color Glass = Color::Hex(0x0C1019, 0.62f);

// Fades from the top down to the given height, so pass the height of the whole picture: a smaller
// one would end the fade too early.
Brush Rim(float height) {
    return Brush::Linear({0, 0}, {0, height},
                         {{0, Colors::White.WithAlpha(0.85f)}, {1, Colors::White.WithAlpha(0.35f)}});
}

void DrawWheel(Canvas& canvas) {
    constexpr Vec2 Hub{100};
    const std::vector<Vec2> spokes{{24, 88},   {72, 80},   {128, 80}, {176, 88}, {176, 108}, {130, 116},
                                   {110, 140}, {108, 176}, {92, 176}, {90, 140}, {70, 116},  {24, 108}};
    // The spokes are cut off at 75, the inner edge of the rim (86 - 22 / 2), so the translucent
    // glass does not lie double there. The clip has to be lifted before the rim is drawn, or the
    // rim would be cut away.
    canvas.Save().Circle(Hub, 75).Clip();
    canvas.Polygon(spokes).Fill(Glass).Polygon(spokes).Stroke(Colors::White.WithAlpha(0.5f), 2);
    canvas.Restore();
    canvas.Circle(Hub, 86).Stroke(Glass, 22);
    canvas.Circle(Hub, 97).Stroke(Rim(200), 2.5f).Circle(Hub, 75).Stroke(Rim(200), 2);
    // Ten degrees around -90, the top of the wheel, so that its turn can be seen.
    canvas.Arc(Hub, 86, -95, -85).Stroke(Theme::Yellow, 20, Canvas::Cap::eButt);
    canvas.Circle({100, 104}, 13).Stroke(Theme::Yellow, 3);
}

void DrawPedal(Canvas& canvas, Vec2 size, int ribs, Color accent) {
    const Rect plate{2, 2, size.x - 4, size.y - 4};
    canvas.RoundedRect(plate, 16).Fill(Glass).RoundedRect(plate, 16).Stroke(Rim(size.y), 2.5f);
    for (int rib = 0; rib < ribs; ++rib) {
        // Divides the height into ribs + 1 equal parts: five ribs on a height of 144 lie at 24,
        // 48, 72, 96 and 120. Only the top one takes the accent.
        const float y = size.y * (float(rib) + 1) / (float(ribs) + 1);
        canvas.Line({22, y}, {size.x - 22, y}).Stroke(rib == 0 ? accent : Colors::White.WithAlpha(0.6f), 7);
    }
}

void DrawBottle(Canvas& canvas) {
    canvas.Translate({32, 32}).Rotate(30);
    canvas.RoundedRect({-11, -17, 22, 46}, 9).Fill(Colors::White);
    canvas.Rectangle({-3, -25, 6, 9}).RoundedRect({-8, -30, 16, 5}, 2).Fill(Colors::White);
    // From here on drawing removes: the polygon becomes a hole in the bottle, so this must follow
    // the white fills.
    canvas.SetBlend(Canvas::Blend::eErase);
    canvas.Polygon({{3, -9}, {-7, 9}, {-1, 9}, {-3, 22}, {7, 3}, {1, 3}}).Fill(Colors::White);
}

void DrawHandBrake(Canvas& canvas) {
    constexpr Vec2 Middle{32};
    canvas.Circle(Middle, 17).Stroke(Colors::White, 4);
    canvas.Text("P", Middle + Vec2{0, 1}, {.Size = 25, .Font = Canvas::Face::eBold}).Fill(Colors::White);
    canvas.Arc(Middle, 26, -42, 42).Stroke(Colors::White, 4, Canvas::Cap::eRound);
    canvas.Arc(Middle, 26, 138, 222).Stroke(Colors::White, 4, Canvas::Cap::eRound);
}

} // namespace

void AddSprites() {
    SpriteLibrary::Add(Wheel, {.Size = Vec2{200}, .Draw = DrawWheel});
    SpriteLibrary::Add(Throttle, {.Size = {96, 144}, .Draw = [](Canvas& c) {
                                      DrawPedal(c, {96, 144}, 5, Theme::Green);
                                  }});
    SpriteLibrary::Add(Brake, {.Size = Vec2{104}, .Draw = [](Canvas& c) { DrawPedal(c, Vec2{104}, 3, Theme::Red); }});
    SpriteLibrary::Add(Nitro, {.Size = Vec2{64}, .Draw = DrawBottle});
    // Registered with the icon prefix, because buttons ask for it by its bare icon name.
    SpriteLibrary::Add(std::string(SpriteLibrary::IconPrefix).append(HandBrake),
                       {.Size = Vec2{64}, .Draw = DrawHandBrake});
}

} // namespace vx::screens::ControlArt
