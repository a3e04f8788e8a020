// Passes the drags over a surface that takes the pointer on to whatever turns with drags, the orbit camera, as if
// they had begun beside the widgets.
#pragma once

#include "engine/core/Math.h"

namespace vx {

class Widget;

class UIDragDetector {
public:
    /// For as long as the surface lives.
    static void Attach(Widget& surface);
    /// The surface's drag notice, in pixels.
    static void OnDrag(Vec2 delta);
};

} // namespace vx
