// An option that code switches: a sprite fades in while it is on, and two sets of widgets take turns.
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Widget.h"

namespace vx {

class ToggleOnOff final : public Component {
public:
    bool Checked = false; ///< Changes at the end of the fade.
    float TranstitionTime = 0.1f;
    Ref<Widget> ToggleSprite;
    Ref<Widget> ReferenceWidgetTransform; ///< With one, the sprite is put there.
    std::vector<Ref<Widget>> DisableList; ///< Shown while it is off.
    std::vector<Ref<Widget>> EnableList;  ///< Shown while it is on.

    void SetInitialState(bool checked);
    void SetState(bool on);

    void OnCreate() override { SetInitialState(Checked); }

private:
    void PlaceSprite() const;
};

} // namespace vx
