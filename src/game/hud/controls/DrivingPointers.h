// Which pointers work the driving controls.
#pragma once

#include "engine/input/Input.h"

namespace vx {

/// A finger that is down or, when there is none, the mouse's first button.
inline bool CanDrive(const Pointer& pointer) {
    return !pointer.Ended && (pointer.IsTouch() || (pointer.Id == PointerId::LeftMouse && Input::TouchCount() == 0));
}

} // namespace vx
