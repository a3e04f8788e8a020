/*
 * Narrows the engine's visible widgets down to those a press would land on, and plays a mouse
 * stroke as pointer events. The pressable list is cut from the one in view, so both run front to
 * back. Reach is settled by the engine's hit test at the moment of asking, so a point should be
 * used before further frames move things.
 */
#include "drive/OnScreen.h"

#include "engine/input/Screen.h"
#include "engine/widgets/pointer/Pointing.h"

#include <algorithm>

namespace vx::Drive {

std::vector<VisibleWidget> WidgetsInView() {
    std::vector<VisibleWidget> all = VisibleWidgets();
    std::erase_if(all, [](const VisibleWidget& visible) { return IsEmpty(visible.InView()); });
    std::ranges::reverse(all);
    return all;
}

std::vector<VisibleWidget> PressableWidgets() {
    std::vector<VisibleWidget> all = WidgetsInView();
    std::erase_if(
        all, [](const VisibleWidget& visible) { return !visible.Shown->TakesPointer() || !ReachablePoint(visible); });
    return all;
}

std::optional<Vec2> ReachablePoint(const VisibleWidget& visible) {
    const Widget* control = visible.Shown;
    while (control && !control->TakesPointer()) {
        control = control->ParentWidget();
    }
    const Rect rect = visible.InView();
    // The middle comes first, then a point a tenth in from each side, for a widget covered in
    // part: with X 100 and Width 200 the tries lie at x 200, 120 and 280.
    for (const Vec2& part : {Vec2{0.5f}, Vec2{0.1f, 0.5f}, Vec2{0.9f, 0.5f}, Vec2{0.5f, 0.1f}, Vec2{0.5f, 0.9f}}) {
        Vec2 point = Vec2(rect.X, rect.Y) + part * Vec2(rect.Width, rect.Height);
        if (control && Pointing::WidgetAt(point) == control) {
            return point;
        }
    }
    return std::nullopt;
}

void Stroke(Session& session, Vec2 from, Vec2 to, int moves) {
    const auto deliver = [&session](PointerEvent::Kind kind, Vec2 point) {
        if (!Engine::IsQuitRequested()) {
            // Events count y from the opposite edge: at a height of 720, y 100 is sent as 620.
            session.Send(PointerEvent{kind, {point.x, float(Screen::Height()) - point.y}});
            session.Frame();
        }
    };
    deliver(PointerEvent::Kind::ePress, from);
    // With no moves, as for a tap, this is skipped and nothing is divided by zero.
    for (int move = 1; move <= moves; ++move) {
        deliver(PointerEvent::Kind::eMove, Math::Lerp(from, to, float(move) / float(moves)));
    }
    deliver(PointerEvent::Kind::eRelease, to);
}

} // namespace vx::Drive
