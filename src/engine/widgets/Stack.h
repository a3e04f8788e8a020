// A group that anchors its children side by side, or one below the other.
#pragma once

#include "engine/widgets/Widget.h"

namespace vx {

class Stack : public Widget {
public:
    /// A child's place along the stack. Across it, the child keeps its own anchors.
    struct Slot {
        Ref<Widget> Child;
        float Length = 0; ///< Root units.
        float Share = 0;  ///< Of the room that the lengths and gaps leave.
    };

    std::vector<Slot> Slots;
    bool IsVertical = false;
    float Gap = 0;
    float Justify = 0.5f; ///< Without shares: 0 gathers the children at the left or top, 1 at the far end.
    bool Reflows = false; ///< Whether inactive children give up their places.

    void Arrange();

    void OnEnable() override { OnAfterFrame(); }
    void OnAfterFrame() override;

private:
    bool HasPlace(const Slot& slot) const { return slot.Child && (!Reflows || slot.Child->Owner().IsActiveSelf()); }

    std::vector<bool> mPlaced;
};

} // namespace vx
