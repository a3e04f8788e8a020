// A spectrum with a thumb that follows the pointer. What is saved is the thumb's place, which gives the colour again.
// It needs none of its hooks to have run, so it also works on a page that has never been shown.
#pragma once

#include "engine/core/Color.h"
#include "engine/widgets/Widget.h"

namespace vx {

class QIVColorPicker final : public Widget {
public:
    /// With true for the colour of a press, and false for that of a drag or one set from code.
    Event<bool, Color> OnColorChangeEvent;

    /// The spectrum's colour at a thumb position.
    std::function<Color(Vec2)> colorSpectrum;
    Ref<Widget> thumb;

    QIVColorPicker() { SetTakesPointer(true); }

    /// From the middle of the rectangle, with y up.
    Vec2 ThumbPosition() const { return thumb->Owner().LocalPosition(); }
    /// Not held to the rectangle.
    void SetThumbPosition(Vec2 position) { MoveThumb(position, false); }
    Color GetColor() const { return colorSpectrum(ThumbPosition()); }
    Color Value() const { return mValue; }
    /// Reports it, and leaves the thumb where it is.
    void SetValue(Color color) { Report(color, false); }

    bool WantsDrags() const override { return true; }

private:
    void HandlePress(bool pressed) override;
    void HandleDrag(Vec2 /*pixels*/) override { UpdateThumbPosition(false); }

    void UpdateThumbPosition(bool pressed);
    void MoveThumb(Vec2 position, bool pressed);
    void Report(Color color, bool pressed);

    Color mValue = Colors::White;
};

} // namespace vx
