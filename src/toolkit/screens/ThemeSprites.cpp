// The theme's sprites, drawn by code.
#include "engine/render/Canvas.h"
#include "engine/widgets/SpriteLibrary.h"
#include "toolkit/screens/Theme.h"

namespace vx::screens::Theme {
namespace {

// Clear, but still white, so that a gradient towards it changes in opacity and not in colour.
constexpr Color NoWhite = White.WithAlpha(0);

Rect Inset(float side, float inset) { return {inset, inset, side - 2 * inset, side - 2 * inset}; }

/// A square with round corners that is sliced just inside them; with a thickness, only its outline.
SpriteDesc RoundedBox(float radius, float thickness = 0) {
    // The slice lies one unit inside the corner or the outline, whichever is larger, and 4 units
    // remain to stretch. A radius of 6 gives a border of 7 and a side of 18.
    const float border = std::max(radius, thickness) + 1;
    const float side = 2 * border + 4;
    // Captured by value, because the drawing runs after this function has returned.
    const auto draw = [=](Canvas& canvas) {
        canvas.RoundedRect(Inset(side, 0), radius);
        if (thickness > 0) {
            // The smaller radius keeps the outline equally thick round the corners: 6 with a
            // thickness of 1.5 gives 4.5 inside. It stops at 0 for an outline thicker than its
            // radius.
            canvas.RoundedRect(Inset(side, thickness), std::max(radius - thickness, 0.0f));
        }
        // Both boxes are in one path, so the even-odd rule leaves the inner one empty. Without a
        // thickness there is one box, and it is filled whole.
        canvas.FillEvenOdd(White);
    };
    return {.Size = Vec2{side}, .Border = Vec2{border}, .Draw = draw};
}

/// A disc with a hole of that part of its radius.
SpriteDesc Annulus(float hole) {
    // Drawn with a radius of 1, so `hole` is a radius too: 0.82 leaves a ring of 0.18, and 0 cuts
    // nothing out and gives a full disc.
    return {.Size = Vec2{2}, .Draw = [hole](Canvas& canvas) {
                canvas.Circle({1, 1}, 1).Circle({1, 1}, hole).FillEvenOdd(White);
            }};
}

// Both points are parts of the side, with y growing downwards: {0, 1} to {0, 0} is opaque at the
// bottom and clear at the top.
SpriteDesc Fade(Vec2 opaque, Vec2 clear) {
    constexpr float Side = 64;
    const auto draw = [=](Canvas& canvas) {
        canvas.Paint(
            Brush::Linear(opaque * Side, clear * Side,
                          {{0, White}, {0.35f, White.WithAlpha(0.68f)}, {0.7f, White.WithAlpha(0.2f)}, {1, NoWhite}}));
    };
    return {.Size = Vec2{Side}, .Stretches = true, .Draw = draw};
}

// Of the 88 units, AddSprites slices off 42 at either end. That covers the reach of 24 and the
// corner of 16, and leaves 4 to stretch.
constexpr float ShadowSide = 88;

/// Hollow, so that it does not darken a translucent panel from behind.
void DrawShadow(Canvas& canvas) {
    constexpr int Reach = 24;
    constexpr float Radius = 16;
    // Each box must overwrite the one before it. With ordinary blending the layers would add up,
    // and the clear last box could not empty the middle.
    canvas.SetBlend(Canvas::Blend::eReplace);
    for (int step = 0; step <= Reach; ++step) {
        const float depth = float(step) / Reach;
        // The radius shrinks as the inset grows, so all corners share a centre. Step 0 is clear
        // with a radius of 40, step 12 has an alpha of 0.5 cubed = 0.125, and step 24 clears the
        // area under the caster itself.
        canvas.RoundedRect(Inset(ShadowSide, float(step)), Radius + float(Reach - step))
            .Fill(step == Reach ? NoWhite : White.WithAlpha(depth * depth * depth));
    }
}

void DrawGlow(Canvas& canvas) {
    // The gradient is clear at 64, half the sprite's side, so the glow is not cut off at the
    // edges.
    canvas.Paint(Brush::Radial(
        {64, 64}, 64, {{0, White}, {0.25f, White.WithAlpha(0.6f)}, {0.6f, White.WithAlpha(0.16f)}, {1, NoWhite}}));
}

void DrawChequers(Canvas& canvas) {
    constexpr float Square = 16;
    constexpr int Columns = 11;
    for (int row = 0; row < 3; ++row) {
        // Starting at column 0 or 1 by turns makes the chequers alternate between rows.
        for (int column = row % 2; column < Columns; column += 2) {
            // Each row starts 3.2 further left than the one above, which is just how far a square
            // leans, so the slanted sides join up. The rightmost square ends at 160 + 9.6 + 16 =
            // 185.6, within the sprite's 192.
            const Vec2 corner{float(column) * Square + float(3 - row) * Square * Slant, float(row) * Square};
            const Vec2 down{-Square * Slant, Square};
            const Vec2 across{Square, 0};
            canvas.Polygon({corner, corner + across, corner + across + down, corner + down})
                .Fill(White.WithAlpha(float(column + 1) / Columns));
        }
    }
}

/// The corners of a regular polygon or, with another inner radius, of a star.
std::vector<Vec2> Star(Vec2 centre, int points, float outer, float inner) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corner 0 points straight up, as y grows downwards. Five points give ten corners, 36
        // degrees apart, that take the outer and the inner radius in turn.
        const float angle = Pi * float(i) / float(points);
        corners.push_back(centre + Vec2(std::sin(angle), -std::cos(angle)) * (i % 2 == 0 ? outer : inner));
    }
    return corners;
}

struct Metal {
    Color Light, Middle, Dark, Edge;
};

/// A struck coin with a raised rim; `emblem` adds its device to the path, about the point given.
void DrawStruck(Canvas& canvas, const Metal& metal, void (*emblem)(Canvas&, Vec2)) {
    constexpr Vec2 Centre{32, 30.5f};
    const auto sheen = [](Color from, Color middle, Color to) {
        return Brush::Linear({14, 4}, {50, 58}, {{0, from}, {0.5f, middle}, {1, to}});
    };
    // The same disc, 3.5 lower, shows below the face as the coin's thickness. It ends at 30.5 +
    // 3.5 + 29 = 63.
    canvas.Circle(Centre + Vec2(0, 3.5f), 29).Fill(metal.Edge);
    canvas.Circle(Centre, 29).Fill(sheen(metal.Light, metal.Middle, metal.Dark));
    // The face runs from light to dark; this disc and the next run from dark to light, so the
    // field inside the rim looks sunken.
    canvas.Circle(Centre, 23).Fill(sheen(metal.Edge, metal.Dark, metal.Light));
    canvas.Circle(Centre, 21.2f).Fill(sheen(metal.Dark, Math::Lerp(metal.Dark, metal.Middle, 0.6f), metal.Middle));
    // The device is drawn twice: first shifted and dark, as its shadow, then in place. `emblem`
    // only adds to the path; the fill after each call paints it.
    emblem(canvas, Centre + Vec2(0.6f, 1.8f));
    canvas.Fill(metal.Edge.WithAlpha(0.75f));
    emblem(canvas, Centre);
    canvas.Fill(sheen(White, metal.Light, metal.Middle));
    canvas.Arc(Centre, 26, 195, 255).Stroke(White.WithAlpha(0.8f), 2);
}

void DrawCoin(Canvas& canvas) {
    // A star of radius 17 reaches 17 up but only about 13.8 down, so it is lowered by 0.8 to look
    // centred. The lambda must capture nothing, since DrawStruck takes a plain function pointer.
    DrawStruck(canvas, {Color::Hex(0xFFF2A8), Color::Hex(0xFFC61F), Color::Hex(0xE08A00), Color::Hex(0x9C5600)},
               [](Canvas& on, Vec2 centre) { on.Polygon(Star(centre + Vec2(0, 0.8f), 5, 17, 7.6f)); });
}

void DrawToken(Canvas& canvas) {
    DrawStruck(canvas, {Color::Hex(0xD2F3FF), Color::Hex(0x3DBDFF), Color::Hex(0x1673D6), Color::Hex(0x0B3F8C)},
               [](Canvas& on, Vec2 c) {
                   on.Polygon({c + Vec2(5, -17), c + Vec2(-11, 3), c + Vec2(-2, 3), c + Vec2(-5, 17), c + Vec2(11, -4),
                               c + Vec2(2, -4)});
               });
}

void DrawNote(Canvas& canvas, Vec2 centre, float degrees, float shade) {
    const Color ink = Color::Hex(0x14692E).Shaded(shade);
    const Color paper = Color::Hex(0xD9FBC8).Shaded(shade);
    // Moves the origin to the note's middle, so that all that follows is measured from there. The
    // matching Restore keeps this turn from carrying over to the next note.
    canvas.Save().Translate(centre).Rotate(degrees);
    // Reaches down to 20 where the note above it ends at 18, so a dark edge of 2 shows.
    canvas.RoundedRect({-33, -17, 66, 37}, 4).Fill(ink.Shaded(0.7f));
    canvas.RoundedRect({-33, -18, 66, 36}, 4)
        .Fill(Brush::Linear({-20, -18}, {20, 18},
                            {{0, Color::Hex(0x8BEA6E).Shaded(shade)}, {1, Color::Hex(0x2FAE4A).Shaded(shade)}}));
    canvas.RoundedRect({-28.5f, -13.5f, 57, 27}, 2).Stroke(paper.WithAlpha(0.75f), 1.4f);
    canvas.Circle({0, 0}, 12).Circle({-20, 0}, 2.8f).Circle({20, 0}, 2.8f).Fill(paper);
    canvas.Text("$", {0, 0}, {.Size = 20}).Fill(ink);
    canvas.Restore();
}

void DrawCash(Canvas& canvas) {
    // The rear note comes first and is darker, so that the front one covers it and stands out.
    DrawNote(canvas, {39, 26}, -18, 0.7f);
    DrawNote(canvas, {41, 37}, -6, 1);
}

void PaintWhite(Canvas& canvas) { canvas.Paint(White); }

} // namespace

void AddSprites() {
    // All the sprites are added in one go, so finding this one means that the set is there and a
    // repeated call does nothing.
    if (SpriteLibrary::Find(Sprites::Solid)) {
        return;
    }
    const std::pair<const char*, SpriteDesc> sprites[] = {
        {Sprites::Solid, {.Size = Vec2{4}, .Stretches = true, .IsOpaque = true, .Draw = PaintWhite}},
        {Sprites::SolidSmooth, {.Size = Vec2{6}, .Border = Vec2{1}, .Draw = PaintWhite}},
        {Sprites::Rounded, RoundedBox(6)},
        {Sprites::RoundedLarge, RoundedBox(16)},
        {Sprites::Frame, RoundedBox(6, 1.5f)},
        {Sprites::FrameLarge, RoundedBox(16, 1.5f)},
        {Sprites::FrameBold, RoundedBox(6, 4)},
        {Sprites::Pill, RoundedBox(48)},
        {Sprites::Shadow, {.Size = Vec2{ShadowSide}, .Border = Vec2{42}, .Draw = DrawShadow}},
        {Sprites::Disc, Annulus(0)},
        {Sprites::Ring, Annulus(0.82f)},
        {Sprites::RingThin, Annulus(0.95f)},
        {Sprites::Glow, {.Size = Vec2{128}, .Stretches = true, .Draw = DrawGlow}},
        {Sprites::FadeRight, Fade({0, 0}, {1, 0})},
        {Sprites::FadeUp, Fade({0, 1}, {0, 0})},
        {Sprites::FadeDown, Fade({0, 0}, {0, 1})},
        {Sprites::Chequers, {.Size = {192, 48}, .Draw = DrawChequers}},
        {Sprites::Coin, {.Draw = DrawCoin}},
        {Sprites::Token, {.Draw = DrawToken}},
        {Sprites::Cash, {.Size = {80, 64}, .Draw = DrawCash}},
    };
    for (const auto& [name, desc] : sprites) {
        SpriteLibrary::Add(name, desc);
    }
}

} // namespace vx::screens::Theme
