/*
 * Writes the range's value for the given amount to the object's widget, and does nothing when it
 * has none.
 */
#include "engine/tween/WidgetTweens.h"

#include "engine/widgets/Widget.h"

namespace vx {

void ColorTween::Apply(float amount) {
    if (Widget* widget = Owner().Get<Widget>()) {
        widget->SetTint(ValueAt(amount));
    }
}

void AlphaTween::Apply(float amount) {
    if (Widget* widget = Owner().Get<Widget>()) {
        widget->SetAlpha(ValueAt(amount));
    }
}

} // namespace vx
