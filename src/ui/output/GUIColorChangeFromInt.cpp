/*
 * Maps an integer to a tint by using it as an index into Colors.
 */
#include "ui/output/GUIColorChangeFromInt.h"

#include "engine/widgets/NamedSetters.h"
#include "engine/widgets/Widget.h"

namespace vx {

GUIColorChangeFromInt::GUIColorChangeFromInt(std::vector<Color> colors) : Colors(std::move(colors)) {
    NamedSetters::Add<GUIColorChangeFromInt, int>("GUIColorChangeFromInt", "Value", &GUIColorChangeFromInt::SetValue);
}

void GUIColorChangeFromInt::SetValue(int value) {
    Widget* widget = Owner().Get<Widget>();
    if (widget && value != mLastValue && size_t(value) < Colors.size()) {
        widget->SetTint(Colors[value]);
    }
    // Stored even when out of range: with three colours, 1, 7, 1 tints on both 1s.
    mLastValue = value;
}

} // namespace vx
