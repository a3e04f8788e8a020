// What the pointers are doing to the widgets. Points are in screen space: pixels from the bottom left corner.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace vx {

class Widget;

/// One frame of a drag.
struct DragGesture {
    Vec2 Position{0};
    Vec2 Delta{0}; ///< Pixels, +y up.
    int FingerCount = 1;
    int Index = 0; ///< The finger, or the mouse button: 0 left, 1 right, 2 middle.
    bool IsMouse = false;
};

namespace Pointing {

/// The frontmost visible widget there that takes the pointer, if any.
Widget* WidgetAt(Vec2 screenPoint);
/// Where the pointer of the notice being delivered is, or that of the latest one was.
Vec2 LastPosition();
/// Drags that began on no widget. A widget that wants to pass its own drags on may fire it too.
Event<const DragGesture&>& OnDragging();
/// Two fingers that both began on no widget, moving apart (positive) or together: the change in the distance
/// between them this frame, as a share of the screen's height.
Event<float>& OnPinching();

} // namespace Pointing
} // namespace vx
