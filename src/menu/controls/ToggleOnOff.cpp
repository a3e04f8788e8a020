/*
 * Switches an option at once or with a fade, and both ways end in SetInitialState, which sets the
 * flag, the sprite and the two lists together.
 */
#include "menu/controls/ToggleOnOff.h"

#include "engine/scene/Object.h"
#include "ui/animation/Transitions.h"

namespace vx {

void ToggleOnOff::PlaceSprite() const {
    if (ReferenceWidgetTransform) {
        ToggleSprite->Owner().SetPosition(ReferenceWidgetTransform->Owner().Position());
    }
}

void ToggleOnOff::SetInitialState(bool checked) {
    Checked = checked;
    PlaceSprite();
    ToggleSprite->SetAlpha(checked ? 1 : 0);
    for (const Ref<Widget>& widget : DisableList) {
        widget->Owner().SetActive(!checked);
    }
    for (const Ref<Widget>& widget : EnableList) {
        widget->Owner().SetActive(checked);
    }
}

void ToggleOnOff::SetState(bool on) {
    // Nothing fades on a page that is hidden.
    if (!ToggleSprite->Owner().IsActive()) {
        return SetInitialState(on);
    }
    PlaceSprite();
    // Starting from the present alpha avoids a jump when a fade is interrupted. The lists change
    // only when the fade completes.
    TweenedFadeTransition(ToggleSprite, ToggleSprite->Alpha(), on ? 1 : 0, TranstitionTime, 0,
                          [this, on] { SetInitialState(on); });
}

} // namespace vx
