/*
 * Turns the two raw shift needs into hints, of which one stands at a time. Each Tick steadies both
 * needs, lets a hint that has just come due take the place from the other, and then moves the
 * widgets to match. It has to run every frame, because a hint waiting for the other to leave gets
 * in only through a later Settle.
 */
#include "game/hud/UIShiftUpDownPopUp.h"

#include "ui/animation/Slides.h"

namespace vx {

namespace {

constexpr float SlideSeconds = 0.1f;

} // namespace

void UIShiftUpDownPopUp::OnCreate() {
    // They sit low on the screen, and leave by its bottom.
    mUp.Slide = Slides::ToBottom(ShiftUpPopUp, 20);
    mDown.Slide = Slides::ToBottom(ShiftDownPopUp, 20);
    HideAll(0, 0);
}

void UIShiftUpDownPopUp::Tick(bool shiftUp, bool shiftDown, float deltaTime) {
    UpdateShiftUpWidget(mUp.IsDue(shiftUp, deltaTime));
    UpdateShiftDownWidget(mDown.IsDue(shiftDown, deltaTime));
    Settle();
}

void UIShiftUpDownPopUp::HideAll(float duration, float delay) {
    for (Hint* hint : {&mUp, &mDown}) {
        hint->Slide.Hide(duration, delay);
        hint->IsWanted = false;
        hint->IsShown = false;
    }
}

void UIShiftUpDownPopUp::Hint::Update(bool status, Hint& other) {
    if (std::exchange(IsOn, status) != status) {
        IsWanted = status;
        // Going off leaves the other alone. If both come due in one Tick, down is updated last and
        // wins.
        other.IsWanted = other.IsWanted && !status;
    }
}

void UIShiftUpDownPopUp::Settle() {
    for (Hint* hint : {&mUp, &mDown}) {
        if (hint->IsShown && !hint->IsWanted) {
            hint->Slide.Hide(SlideSeconds, 0);
            hint->IsShown = false;
        }
    }
    for (auto [hint, other] : {std::pair(&mUp, &mDown), std::pair(&mDown, &mUp)}) {
        if (hint->IsWanted && !hint->IsShown && !other->IsInTheWay()) {
            Slides::In(hint->Slide, SlideSeconds, 0, {}, EaseType::InOut);
            hint->IsShown = true;
        }
    }
}

} // namespace vx
