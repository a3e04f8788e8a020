/*
 * Draws the prize art in code and sets some of it moving. AddSprites registers the drawings by
 * name, and CashHeap, GoldHeap and Rays hand out or use those same names, so it must have run by
 * the time a name is looked up. The heap drawings are built up from a single bundle or coin,
 * painted from back to front and from the bottom up. Confetti needs no sprite of its own:
 * ThrowConfetti builds small tinted widgets, and a ConfettiPiece on each moves it and finally
 * destroys it.
 */
#include "content/screens/rewards/PrizeArt.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/tween/PropertyTween.h"
#include "engine/widgets/SpriteLibrary.h"
#include "toolkit/screens/Kit.h"

#include <fmt/format.h>

namespace vx::screens::PrizeArt {
namespace {

constexpr Vec2 HeapSize{160, 120};
constexpr const char* RaySprite = "prize-rays";

void DrawGroundShadow(Canvas& canvas, float halfWidth) {
    // Scaling a unit circle turns it and its round brush into an oval together, so the shadow
    // fades evenly towards its rim.
    canvas.Save().Translate({HeapSize.x / 2, 98}).Scale({halfWidth, 21});
    canvas.Circle({0, 0}, 1).Fill(
        Brush::Radial({0, 0}, 1, {{0.3f, Colors::Black.WithAlpha(0.5f)}, {1, Colors::Clear}}));
    canvas.Restore();
}

// Both control points of each curve lie at the centre, which pulls the sides inwards and gives a
// star with four points. The last tip is the starting point, so the shape closes.
void DrawSparkle(Canvas& canvas, Vec2 at, float reach) {
    canvas.MoveTo(at + Vec2(0, -reach));
    for (const Vec2& tip : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
        canvas.CurveTo(at, at, at + tip * reach);
    }
    canvas.Fill(Colors::White);
}

/// A banded bundle of notes, seen from above a corner; `origin` is the near corner of its foot.
void DrawBundle(Canvas& canvas, Vec2 origin) {
    // The edges of the bundle as steps on the canvas, where y grows downwards. `at` takes shares
    // of them: at(1, 1, 1) is the far top corner, origin + (24, -51).
    constexpr Vec2 Along{58, -21}, Across{-34, -15}, Up{0, -15};
    const auto at = [origin, Along, Across, Up](float along, float across, float up) {
        return origin + Along * along + Across * across + Up * up;
    };
    const auto top = [&](float from, float to, float inset) -> Canvas& {
        return canvas.Polygon({at(from, inset, 1), at(to, inset, 1), at(to, 1 - inset, 1), at(from, 1 - inset, 1)});
    };
    const auto front = [&](float from, float to) -> Canvas& {
        return canvas.Polygon({at(from, 0, 0), at(to, 0, 0), at(to, 0, 1), at(from, 0, 1)});
    };
    const Color ink = Color::Hex(0x0F5A28);
    // The outline goes first and the faces are painted over its inner half, leaving a rim about
    // 1.25 wide.
    canvas.Polygon({at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(1, 1, 1), at(0, 1, 1), at(0, 1, 0)}).Stroke(ink, 2.5f);
    front(0, 1).Fill(Color::Hex(0x3FB553));
    canvas.Polygon({at(0, 0, 0), at(0, 1, 0), at(0, 1, 1), at(0, 0, 1)}).Fill(Color::Hex(0x268C3F));
    for (const float sheet : {0.25f, 0.5f, 0.75f}) {
        canvas.MoveTo(at(0, 1, sheet)).LineTo(at(0, 0, sheet)).LineTo(at(1, 0, sheet)).Stroke(ink.WithAlpha(0.45f), 1);
    }
    top(0, 1, 0).Fill(Brush::Linear(at(0, 1, 1), at(1, 0, 1), {{0, Color::Hex(0xB4F78E)}, {1, Color::Hex(0x5FD65F)}}));
    top(0.08f, 0.92f, 0.14f).Stroke(ink.WithAlpha(0.5f), 1.3f);
    canvas.Ellipse(at(0.23f, 0.5f, 1), {5, 2.6f}).Ellipse(at(0.77f, 0.5f, 1), {5, 2.6f}).Fill(ink.WithAlpha(0.5f));
    // The band covers the same stretch, 0.39 to 0.61, on the top and on the front, so it seems to
    // fold over the edge.
    top(0.39f, 0.61f, 0).Fill(Color::Hex(0xFFF3C4));
    front(0.39f, 0.61f).Fill(Color::Hex(0xF0C258));
}

void DrawCashHeap(Canvas& canvas, int size) {
    struct Stack {
        Vec2 Foot;
        int Bundles;
    };
    // Indexed by size - 1, so size must be from 1 to LargestHeap. In a heap of two stacks the
    // nearer one, with the larger y, comes second and overlaps the other.
    const std::vector<Stack> heaps[LargestHeap] = {
        {{{68, 104}, 2}}, {{{50, 96}, 3}, {{87, 112}, 1}}, {{{48, 96}, 4}, {{85, 112}, 3}}};
    DrawGroundShadow(canvas, 56 + 8 * float(size));
    for (const Stack& stack : heaps[size - 1]) {
        // Bundles rise by 14.5, a little less than their height of 15, so no gap shows between
        // them. Odd levels shift by 4 for an untidy look.
        for (int level = 0; level < stack.Bundles; ++level) {
            DrawBundle(canvas, stack.Foot + Vec2(float(level % 2) * 4, float(level) * -14.5f));
        }
    }
    DrawSparkle(canvas, {128, 46 - 8 * float(size)}, 11);
    DrawSparkle(canvas, {17, 50 - 6 * float(size)}, 7);
}

void DrawLyingCoin(Canvas& canvas, Vec2 centre) {
    constexpr Vec2 Radii{24, 10};
    constexpr float Thickness = 7;
    const Color edge = Color::Hex(0x8F4E00);
    const Brush side =
        Brush::Linear(centre - Vec2(Radii.x, 0), centre + Vec2(Radii.x, 0),
                      {{0, Color::Hex(0xD98200)}, {0.3f, Color::Hex(0xFFE070)}, {1, Color::Hex(0xB86400)}});
    canvas.Ellipse(centre + Vec2(0, Thickness + 1), Radii).Fill(edge);
    canvas.Ellipse(centre + Vec2(0, Thickness), Radii).Fill(side);
    canvas.Rectangle({centre.x - Radii.x, centre.y, 2 * Radii.x, Thickness}).Fill(side);
    canvas.Ellipse(centre, Radii).Fill(Color::Hex(0xFFEC94));
    canvas.Ellipse(centre, Radii * 0.72f).Fill(Color::Hex(0xF5B316));
}

void DrawGoldHeap(Canvas& canvas, int size) {
    const std::pair<Vec2, int> stacks[LargestHeap] = {{{66, 86}, 4}, {{108, 84}, 6}, {{34, 92}, 2}};
    DrawGroundShadow(canvas, 56 + 8 * float(size));
    // A larger heap gains both stacks and coins: size 1 has 4 coins, size 2 has 5 and 7, size 3
    // has 6, 8 and 4.
    for (const auto& [foot, coins] : std::span(stacks).first(size_t(size))) {
        for (int level = 0; level < coins + size - 1; ++level) {
            // The square's remainder by 3 runs 0, 1, 1, 0, 1, 1, so coins sit 0 or 2 to the right.
            DrawLyingCoin(canvas, foot + Vec2(float(level * level % 3) * 2, float(level) * -8));
        }
    }
    canvas.Save().Translate({66, 54}).Scale(Vec2{0.95f});
    // Borrows the library's own coin drawing, so Sprites::Coin must be registered before a gold
    // heap is drawn.
    SpriteLibrary::Find(Sprites::Coin)->Draw(canvas);
    canvas.Restore();
    DrawSparkle(canvas, {140, 44}, 11);
    DrawSparkle(canvas, {30, 44}, 8);
}

void DrawRays(Canvas& canvas) {
    constexpr int Count = 14;
    constexpr float Pitch = 360.0f / Count;
    constexpr Vec2 Centre{64};
    for (int i = 0; i < Count; ++i) {
        // A wedge takes half of its pitch, about 12.9 of 25.7 degrees, leaving equal gaps. All go
        // into one path, filled once below.
        canvas.MoveTo(Centre).Arc(Centre, 64, float(i) * Pitch, (float(i) + 0.5f) * Pitch).Close();
    }
    canvas.Fill(Brush::Radial(Centre, 64, {{0.1f, Theme::White}, {1, Theme::White.WithAlpha(0)}}));
}

/// Flies, tumbles, fades and removes itself.
class ConfettiPiece final : public Component {
public:
    ConfettiPiece(Vec2 velocity, float tumble) : mVelocity(velocity, 0), mTumble(tumble) {}

    void OnUpdate() override {
        constexpr float Gravity = 620, Drag = 1.8f, Lifetime = 2;
        // The cap keeps a long stall from flinging the pieces across the screen in one step.
        const float step = std::min(Time::RealDelta(), Time::LongestFrame);
        mAge += step;
        // Drag grows with speed, so a falling piece levels off near 620 / 1.8, about 344 units a
        // second.
        mVelocity -= (Axis::Up * Gravity + mVelocity * Drag) * step;
        Owner().SetLocalPosition(Owner().LocalPosition() + mVelocity * step);
        Owner().SetLocalEuler({0, 0, mTumble * mAge});
        Owner().SetLocalScale({1, 0.6f + 0.4f * std::cos(mTumble * mAge * 2 * DegreesToRadians), 1});
        // Stays at 1 or above until the age of 1.5, then fades: at 1.75 it is 0.5, and at 2 it is
        // 0.
        Owner().Get<Widget>()->SetAlpha(2 * (Lifetime - mAge));
        if (mAge >= Lifetime) {
            Owner().Destroy();
        }
    }
    // A piece disabled in flight goes at once, rather than resuming when its parent is shown
    // again.
    void OnDisable() override { Owner().Destroy(); }

private:
    Vec3 mVelocity;
    float mTumble; ///< Degrees a second.
    float mAge = 0;
};

} // namespace

std::string CashHeap(int size) { return fmt::format("cash-heap-{}", size); }

std::string GoldHeap(int size) { return fmt::format("gold-heap-{}", size); }

void AddSprites() {
    SpriteLibrary::Add(RaySprite, {.Size = Vec2{128}, .Draw = DrawRays});
    for (int size = 1; size <= LargestHeap; ++size) {
        // The size is captured by value because the drawing can run after the loop has ended.
        SpriteLibrary::Add(CashHeap(size), {.Size = HeapSize, .Draw = [size](Canvas& on) { DrawCashHeap(on, size); }});
        SpriteLibrary::Add(GoldHeap(size), {.Size = HeapSize, .Draw = [size](Canvas& on) { DrawGoldHeap(on, size); }});
    }
}

Node Rays(Color tint) {
    const auto turn = [](Object& rays) {
        // A full turn in 30 seconds is 12 degrees a second, and it ends where it began, so the
        // loop shows no jump. The glow behind stays still.
        rays.Add<RotationTween>(Vec3{0}, Vec3{0, 0, -360}, TweenTiming{.Seconds = 30, .Repeat = TweenRepeat::eLoop});
    };
    return Art(Sprites::Glow, {.Tint = tint.WithAlpha(0.6f)},
               {Art(RaySprite, {.Tint = tint.WithAlpha(0.55f)}).Then(turn)});
}

void ThrowConfetti(Object& from) {
    constexpr int Pieces = 64;
    constexpr std::array Tints{Theme::Yellow, Theme::Green, Theme::Blue, Theme::Red, Theme::White, Purple};
    // The seed is the frame count, so two throws in one frame start from the same seed.
    RandomStream random(static_cast<uint64_t>(Time::FrameCount()));
    for (size_t i = 0; i < Pieces; ++i) {
        // Radians either side of straight up. The cosine of 1.3 is still about 0.27, so every
        // piece starts upwards.
        const float angle = random.Range(-1.3f, 1.3f);
        const Vec2 velocity = Vec2(std::sin(angle), std::cos(angle)) * random.Range(250.0f, 950.0f);
        Build(from, Art(Sprites::SolidSmooth, {.Tint = Tints[i % Tints.size()]}).Size(14, 9).Depth(1))
            .Add<ConfettiPiece>(velocity, random.Range(-500.0f, 500.0f));
    }
}

} // namespace vx::screens::PrizeArt
