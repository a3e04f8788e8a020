/*
 * Takes the value from the pointer's place along the track, on a press and on each drag, before
 * the base handlers run. The event fires only for a value that differs.
 */
#include "engine/widgets/controls/Slider.h"

#include "engine/widgets/pointer/Pointing.h"

namespace vx {

void Slider::HandlePress(bool pressed) {
    if (pressed) {
        FollowPointer();
    }
    ProgressBar::HandlePress(pressed);
}

void Slider::HandleDrag(Vec2 pixels) {
    FollowPointer();
    ProgressBar::HandleDrag(pixels);
}

void Slider::FollowPointer() {
    const Widget& track = Foreground ? static_cast<const Widget&>(*Foreground) : *this;
    const Rect rect = track.LocalRect();
    float value = Math::InverseLerp(rect.X, rect.X + rect.Width, track.ScreenToLocal(Pointing::LastPosition()).x);
    if (Steps > 1) {
        // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
        value = std::round(value * float(Steps - 1)) / float(Steps - 1);
    }
    if (value != Value()) {
        SetValue(value);
        OnChangeEvent.Fire(Value());
    }
}

} // namespace vx
