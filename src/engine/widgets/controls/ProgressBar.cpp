/*
 * Clamps the value to the range 0 to 1, NaN giving 0, then fills the foreground and stands the
 * thumb at the filling's end.
 */
#include "engine/widgets/controls/ProgressBar.h"

namespace vx {

void ProgressBar::SetValue(float value) {
    mValue = value > 0 ? std::min(value, 1.0f) : 0;
    if (!Foreground) {
        return;
    }
    Foreground->SetFillAmount(mValue);
    if (Thumb) {
        const float left = Foreground->Owner().LocalPosition().x + Foreground->LocalRect().X;
        Thumb->Owner().SetLocalPosition({left + Foreground->Width() * mValue, Thumb->Owner().LocalPosition().y, 0});
    }
}

} // namespace vx
