#include "game/hud/gauges/UICircularLoadingAnim.h"

#include "engine/core/Time.h"
#include "engine/widgets/Sprite.h"

namespace vx {

namespace {

constexpr float Shortest = 0.15f;
constexpr float Longest = 0.85f;
constexpr float StrokeSeconds = 1.3f;
constexpr float DegreesPerSecond = 400;

} // namespace

void UICircularLoadingAnim::OnUpdate() {
    mClock += Time::RealDelta();
    if (mClock >= StrokeSeconds) {
        mClock = 0;
        mIsGrowing = !mIsGrowing;
        mAngle -= Shortest * 360; // The arc is now filled from its other end, and must stay where it is.
    }
    mAngle = Math::Wrap(mAngle + DegreesPerSecond * Time::Delta(), 360);
    const float progress = mClock / StrokeSeconds;
    Sprite->Fill = mIsGrowing ? FillMode::eAnticlockwise : FillMode::eClockwise;
    Sprite->SetFillAmount(Math::Lerp(Shortest, Longest, mIsGrowing ? progress : 1 - progress));
    Sprite->Owner().SetLocalEuler({0, 0, mAngle});
}

} // namespace vx
