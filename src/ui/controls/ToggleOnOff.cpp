/*
 * SetInitialState puts the mark, both groups and Checked into one state at once. SetState fades a
 * visible mark first and leaves the rest to that same call when the fade ends. Until then
 * mFadingTo holds the pending state, so that OnEnable can finish a fade that was cut off.
 */
#include "ui/controls/ToggleOnOff.h"

#include "engine/widgets/Widget.h"

namespace vx {

void ToggleOnOff::OnCreate() {
    SetInitialState(Checked);
    PlaceMark();
}

void ToggleOnOff::OnEnable() {
    // A fade ends silently when its page is hidden.
    if (mFadingTo) {
        SetInitialState(*mFadingTo);
    }
}

void ToggleOnOff::SetInitialState(bool checked) {
    // An older fade would otherwise run on and apply its own state later.
    mFade.Cancel();
    mFadingTo.reset();
    if (ToggleSprite) {
        ToggleSprite->SetAlpha(checked ? 1 : 0);
    }
    for (const Ref<Widget>& widget : DisableList) {
        widget->Owner().SetActive(!checked);
    }
    for (const Ref<Widget>& widget : EnableList) {
        widget->Owner().SetActive(checked);
    }
    Checked = checked;
}

void ToggleOnOff::SetState(bool on) {
    PlaceMark();
    if (!ToggleSprite || !ToggleSprite->Owner().IsActive()) {
        SetInitialState(on);
        return;
    }
    mFade.Cancel();
    mFadingTo = on;
    // Starts at the present alpha, so a switch back at 0.4 fades on from 0.4.
    mFade = TweenedFadeTransition(ToggleSprite, ToggleSprite->Alpha(), on ? 1 : 0, TranstitionTime, 0,
                                  [this, on] { SetInitialState(on); });
}

void ToggleOnOff::PlaceMark() {
    if (ToggleSprite && ReferenceWidgetTransform) {
        ToggleSprite->Owner().SetPosition(ReferenceWidgetTransform->Owner().Position());
    }
}

} // namespace vx
