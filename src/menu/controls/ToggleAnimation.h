// One choice of a group that shares a knob: the knob slides to whichever was clicked.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

namespace vx {

class ToggleAnimation final : public Component {
public:
    bool Checked = false; ///< As it was last set from code; clicks only move the knob.
    bool AnimatonEnabled = true;
    float TranstitionTime = 0.1f;
    Ref<Widget> Button;                   ///< Whose clicks move the knob. Without one, its own object's button.
    Ref<Widget> ToggleSprite;             ///< The knob.
    Ref<Widget> ReferenceWidgetTransform; ///< Where the knob rests. Without one, at its own object.

    void SetInitialState(bool checked);
    /// Whether the knob is at rest here.
    bool IsChecked() const;
    void OnClick();

    void OnCreate() override;

private:
    /// In the space of the knob's parent.
    Vec3 RestingPlace() const;
};

} // namespace vx
