#include "game/hud/UIShiftUpDownPopUp.h"

#include "ui/animation/Slides.h"

namespace vx {

void UIShiftUpDownPopUp::OnCreate() {
    // They sit low on the screen, and leave by its bottom.
    mUp.Slide = Slides::ToBottom(ShiftUpPopUp, 20);
    mDown.Slide = Slides::ToBottom(ShiftDownPopUp, 20);
    HideAll(0, 0);
}

void UIShiftUpDownPopUp::Tick(bool shiftUp, bool shiftDown, float deltaTime) {
    UpdateShiftUpWidget(mUp.IsDue(shiftUp, deltaTime));
    UpdateShiftDownWidget(mDown.IsDue(shiftDown, deltaTime));
}

void UIShiftUpDownPopUp::HideAll(float duration, float delay) {
    mUp.Slide.Hide(duration, delay);
    mDown.Slide.Hide(duration, delay);
}

// Only a change of state moves the hint.
void UIShiftUpDownPopUp::Hint::Update(bool status) {
    constexpr float Seconds = 0.1f;
    if (std::exchange(IsOn, status) != status) {
        status ? Slides::In(Slide, Seconds, 0, {}, EaseType::InOut) : Slide.Hide(Seconds, 0);
    }
}

} // namespace vx
