/*
 * Finds the widget under a point by walking the visible widgets, and holds the two events that
 * carry gestures made outside widgets. Both events are created at first use and shared by all
 * callers.
 */
#include "engine/widgets/pointer/Pointing.h"

#include "engine/widgets/VisibleWidgets.h"
#include "engine/widgets/pointer/PointerRouter.h"

namespace vx::Pointing {

Widget* WidgetAt(Vec2 screenPoint) {
    const std::vector<VisibleWidget> all = VisibleWidgets();
    // Searched from the back, where the frontmost widgets are. A held widget is passed over, so
    // one behind it may be hit.
    const auto hit = std::find_if(all.rbegin(), all.rend(), [screenPoint](const VisibleWidget& visible) {
        const Widget& widget = *visible.Shown;
        return widget.TakesPointer() && visible.Clip.Contains(screenPoint) &&
               visible.Frame.Contains(widget.LocalRect(), screenPoint) && !widget.Owner().IsHeld();
    });
    return hit == all.rend() ? nullptr : hit->Shown;
}

Vec2 LastPosition() { return PointerRouter::Instance().LastPosition(); }

Event<const DragGesture&>& OnDragging() {
    static Event<const DragGesture&> event;
    return event;
}

Event<float>& OnPinching() {
    static Event<float> event;
    return event;
}

} // namespace vx::Pointing
