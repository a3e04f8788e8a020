/*
 * Turns a press or drag into a thumb position, then into a colour that is stored before
 * subscribers hear of it.
 */
#include "menu/garage/QIVColorPicker.h"

#include "engine/widgets/pointer/Pointing.h"

namespace vx {

void QIVColorPicker::HandlePress(bool pressed) {
    if (pressed) {
        UpdateThumbPosition(true);
    }
}

void QIVColorPicker::UpdateThumbPosition(bool pressed) {
    const Vec2 reach = Size() / 2.0f;
    // Measured from the middle, a 200 by 100 picker allows x up to 100 either way.
    MoveThumb(glm::clamp(ScreenToLocal(Pointing::LastPosition()), -reach, reach), pressed);
}

void QIVColorPicker::MoveThumb(Vec2 position, bool pressed) {
    thumb->Owner().SetLocalPosition({position, 0});
    thumb->SetTint(GetColor());
    Report(GetColor(), pressed);
}

void QIVColorPicker::Report(Color color, bool pressed) {
    mValue = color;
    OnColorChangeEvent.Fire(pressed, color);
}

} // namespace vx
