/*
 * Measures how far a widget must travel to clear one edge of the screen and makes that the hide
 * offset of a slide animator. The distance is taken once, from the widget's size and place at the
 * call.
 */
#include "ui/animation/Slides.h"

#include "engine/widgets/Widget.h"
#include "ui/screen/UIRootUtils.h"

namespace vx::Slides {

namespace {

Vec2 PlaceOf(const Widget& widget) { return Vec2(UIRootUtils::RootCoordinates(widget.Owner().Position())); }

PositionAnimatedEnable Towards(Vec2 direction, Ref<Widget> widget, float clearance) {
    if (!widget) {
        return {};
    }
    const Vec2 screen{UIRootUtils::Width(), UIRootUtils::Height()};
    const Vec2 reach = screen * 0.5f + glm::trunc(widget->Size() * 0.5f);
    // On a screen 1000 wide, a widget 200 wide at x = 300 leaving right with clearance 20 travels
    // 500 + 100 - 300 + 20 = 320. It stops at 620, its near edge 20 past the screen's.
    const float distance = glm::dot(reach, glm::abs(direction)) - glm::dot(PlaceOf(*widget), direction) + clearance;
    return PositionAnimatedEnable(widget, Vec3(direction * distance, 0));
}

} // namespace

PositionAnimatedEnable ToTop(Ref<Widget> widget, float clearance) { return Towards({0, 1}, widget, clearance); }

PositionAnimatedEnable ToBottom(Ref<Widget> widget, float clearance) { return Towards({0, -1}, widget, clearance); }

PositionAnimatedEnable ToLeft(Ref<Widget> widget, float clearance) { return Towards({-1, 0}, widget, clearance); }

PositionAnimatedEnable ToRight(Ref<Widget> widget, float clearance) { return Towards({1, 0}, widget, clearance); }

PositionAnimatedEnable ToNearestSide(Ref<Widget> widget, float clearance) {
    // The null test is needed here, as PlaceOf reads the widget before Towards can turn it away.
    return Towards({widget ? Math::Sign(PlaceOf(*widget).x) : 0, 0}, widget, clearance);
}

void In(PositionAnimatedEnable& slide, float duration, float delay, Action onComplete, int type) {
    slide.Show(duration, delay, std::move(onComplete), {}, type, true, true);
}

void Out(PositionAnimatedEnable& slide, float duration, float delay, Action onComplete, int type) {
    slide.Hide(duration, delay, std::move(onComplete), {}, type);
}

} // namespace vx::Slides
