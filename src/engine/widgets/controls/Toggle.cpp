/*
 * Keeps the state apart from the position shown: a click flips the state at once and the Slide
 * routine brings the mark and knob after it, while SetValue and enabling jump them there. A
 * running slide is stopped first in either case.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/core/Time.h"

namespace vx {
namespace {

constexpr float SlideSeconds = 0.1f;

} // namespace

void Toggle::SetValue(bool on) {
    mValue = on;
    StopRoutine(mSlide);
    ShowPosition(on ? 1 : 0);
}

void Toggle::OnEnable() {
    Button::OnEnable();
    SetValue(mValue);
}

void Toggle::HandleClick() {
    if (!IsInteractable()) {
        return;
    }
    mValue = !mValue;
    StopRoutine(mSlide);
    mSlide = StartRoutine(Slide());
    OnChangeEvent.Fire(mValue);
    Button::HandleClick();
}

void Toggle::ShowPosition(float position) {
    mPosition = position;
    if (Mark) {
        Mark->SetAlpha(position);
    }
    if (Knob) {
        Knob->Owner().SetLocalPosition({KnobTravel * (position * 2 - 1), Knob->Owner().LocalPosition().y, 0});
    }
}

Routine Toggle::Slide() {
    const float target = mValue ? 1 : 0;
    while (mPosition != target) {
        // Starts from the position now shown, so a click midway turns back without a jump.
        ShowPosition(Math::MoveTowards(mPosition, target, Time::RealDelta() / SlideSeconds));
        co_await NextFrame{};
    }
}

} // namespace vx
