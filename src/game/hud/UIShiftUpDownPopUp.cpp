#include "game/hud/UIShiftUpDownPopUp.h"

#include "ui/animation/Slides.h"

namespace vx {

void UIShiftUpDownPopUp::OnCreate() {
    mUp.Slide = Slides::ToTop(ShiftUpPopUp, 20);
    mDown.Slide = Slides::ToTop(ShiftDownPopUp, 20);
    HideAll(0, 0);
}

void UIShiftUpDownPopUp::Tick(bool shiftUp, bool shiftDown, float deltaTime) {
    mUp.Tick(shiftUp, deltaTime);
    mDown.Tick(shiftDown, deltaTime);
}

void UIShiftUpDownPopUp::HideAll(float duration, float delay) {
    mUp.Slide.Hide(duration, delay);
    mDown.Slide.Hide(duration, delay);
}

void UIShiftUpDownPopUp::Hint::Tick(bool isNeeded, float deltaTime) {
    constexpr float Seconds = 0.1f;
    const bool isOn = OnDelay.Run(OffDelay.Run(isNeeded, deltaTime), deltaTime);
    if (std::exchange(IsOn, isOn) != isOn) {
        isOn ? Slides::In(Slide, Seconds, 0, {}, EaseType::InOut) : Slide.Hide(Seconds, 0);
    }
}

} // namespace vx
