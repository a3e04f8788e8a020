// Setters that skip a widget which the scene lacks.
#pragma once

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"

namespace vx::IfPresent {

// Passes each setting on to its widget and does nothing when the Ref is empty, so callers need no
// check of their own. SetActive switches the object that owns the widget.
template <class T> void SetActive(const Ref<T>& widget, bool active) {
    if (widget) {
        widget->Owner().SetActive(active);
    }
}

inline void SetText(const Ref<Label>& label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

inline void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

} // namespace vx::IfPresent
