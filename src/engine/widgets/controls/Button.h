// A widget to press. Its handlers are Widget's OnClickEvent and OnPressEvent, and run in the order of subscribing.
#pragma once

#include "engine/widgets/Widget.h"

namespace vx {

struct ButtonColors {
    Color Normal, Hover, Pressed, Disabled;

    /// One colour for all four states.
    static constexpr ButtonColors All(Color color) { return {color, color, color, color}; }
};

class Button : public Widget {
public:
    Ref<Widget> Face;    ///< Takes the colour of the state, and sinks while the button is pressed.
    Ref<Widget> Content; ///< Dimmed while the button is disabled.
    float PressedScale = 0.95f;

    Button() { SetTakesPointer(true); }

    const ButtonColors& StateColors() const { return mColors; }
    void SetStateColors(const ButtonColors& colors);
    /// A disabled button raises nothing, and still shields what lies behind it.
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable);

    void OnEnable() override;

protected:
    void HandlePress(bool pressed) override;
    void HandleClick() override;
    void HandleDrag(Vec2 pixels) override;
    void HandleHover() override { ShowState(); }

private:
    Color StateColor() const;
    float StateScale() const { return mIsDown ? PressedScale : 1.0f; }
    void ShowState();
    void SnapToState();
    void ShowFace(Color color, float scale);
    Routine BlendToState();

    ButtonColors mColors;
    RoutineId mBlend{};
    bool mInteractable = true;
    bool mIsDown = false; ///< A press was raised whose release is still owed.
};

} // namespace vx
