/*
 * Turns drags, flings, wheel steps and jumps into changes of one scroll offset, the owner's local
 * position. A drag moves it directly and keeps a smoothed speed, while letting go or wheeling sets
 * mTarget and starts the Spring routine that glides there. A new motion first stops the running
 * one, so two never write the position together.
 */
#include "engine/widgets/controls/ScrollView.h"

#include "engine/core/Time.h"

#include <limits>

namespace vx {
namespace {

constexpr float FlingStrength = 5;    // A fling coasts for its speed divided by this.
constexpr float ReturnStrength = 12;  // Back from beyond an end, and after the wheel.
constexpr float OverdragGive = 0.35f; // The part of a drag beyond an end that the content follows.
constexpr double RestSeconds = 0.1;   // A finger that rests this long before it lifts flings nothing.
constexpr float ArrivalDistance = 0.25f;

} // namespace

void ScrollView::SpringTo(Vec3 localPosition, float strength) {
    StopSpring();
    mTarget = localPosition;
    // While the owner is inactive only the target is kept, and OnEnable jumps to it.
    if (Owner().IsActive()) {
        mMotion = StartRoutine(Spring(strength));
    }
}

void ScrollView::StopSpring() {
    StopRoutine(mMotion);
    mTarget.reset();
}

void ScrollView::Reveal(const Widget& item) {
    const Vec2 centre = Owner().PointToLocal(item.Owner().PointToWorld({item.LocalRect().Centre(), 0}));
    // A window of 300 and an item of 100 let the item's centre lie up to 100 either side of the
    // parent's origin. An item larger than the window has no slack and is centred.
    const Vec2 slack = glm::max((Size() - item.Size()) * 0.5f, 0.0f);
    StopSpring();
    MoveTo(glm::mix(Offset(), glm::clamp(Offset(), -centre - slack, -centre + slack), Axes()));
}

void ScrollView::DragBy(Vec2 distance) {
    StopSpring();
    distance *= Axes();
    const Vec2 speed = distance / std::max(Time::RealDelta(), 1.0f / 240);
    const bool goesOn = Time::RealNow() - std::exchange(mLastDragTime, Time::RealNow()) < RestSeconds;
    mVelocity = (speed + (goesOn ? mVelocity : Vec2{0})) * 0.5f;
    const Vec2 wanted = Offset() + distance;
    // Only the excess that this drag adds is damped. From the very end, 100 outwards moves the
    // content 35.
    const Vec2 newExcess = (wanted - WithinBounds(wanted)) - (Offset() - WithinBounds(Offset()));
    MoveTo(wanted - newExcess * (1 - OverdragGive));
}

void ScrollView::EndDrag() {
    const Vec2 velocity = Time::RealNow() - mLastDragTime < RestSeconds ? mVelocity : Vec2{0};
    // An exponential glide that starts at speed v covers v / strength in all, so 1000 units a
    // second coasts 200.
    const Vec2 coasted = Offset() + velocity / FlingStrength;
    const Vec2 target = WithinBounds(coasted);
    SpringTo({target, 0}, target == coasted ? FlingStrength : ReturnStrength);
}

void ScrollView::WheelBy(float distance) {
    const Vec2 direction = MovesVertically ? Vec2(0, 1) : Vec2(-1, 0);
    // Counts from the pending target, so quick wheel steps add up instead of restarting from the
    // offset reached so far.
    SpringTo({WithinBounds(mTarget.value_or(Offset()) + direction * Axes() * distance), 0}, ReturnStrength);
}

std::optional<Rect> ScrollView::ClipRect() const {
    std::optional<Rect> clip = Panel::ClipRect();
    if (clip) {
        clip->X -= Offset().x;
        clip->Y -= Offset().y;
    }
    return clip;
}

void ScrollView::OnEnable() {
    if (mTarget && !IsMoving()) {
        MoveTo(*std::exchange(mTarget, std::nullopt));
    }
}

void ScrollView::MoveTo(Vec2 offset) { Owner().SetLocalPosition({offset, 0}); }

Vec2 ScrollView::WithinBounds(Vec2 offset) const {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    if (!Owner().Children().empty()) {
        const Object& items = *Owner().Children().front();
        for (const Object* child : items.Children()) {
            if (const Widget* item = child->IsActiveSelf() ? child->Get<Widget>() : nullptr) {
                const Vec2 corner = Vec2(items.LocalPosition() + child->LocalPosition()) - item->Pivot() * item->Size();
                low = glm::min(low, corner);
                high = glm::max(high, corner + item->Size());
            }
        }
    }
    // Without an active widget among the items the limits are still inverted.
    if (low.x > high.x) {
        return Vec2{0};
    }
    // The offsets that bring the content's far and near edges to the window's. Short content stays at the left or top.
    const Vec2 least = (1.0f - Pivot()) * Size() - high;
    const Vec2 most = -Pivot() * Size() - low;
    // Short content makes least exceed most, so the order of the limits decides: x ends with most,
    // y with least.
    const Vec2 held{std::min(std::max(offset.x, least.x), most.x), std::max(std::min(offset.y, most.y), least.y)};
    return glm::mix(offset, held, Axes());
}

Routine ScrollView::Spring(float strength) {
    while (mTarget && glm::distance(Offset(), *mTarget) > ArrivalDistance) {
        // The exponential share makes the glide independent of the frame rate.
        MoveTo(Math::Lerp(Offset(), *mTarget, 1 - std::exp(-strength * Time::RealDelta())));
        co_await NextFrame{};
    }
    MoveTo(std::exchange(mTarget, std::nullopt).value_or(Offset()));
}

} // namespace vx
