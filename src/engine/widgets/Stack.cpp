/*
 * Turns the slots into anchors on the stack itself, so that later resizes move the children
 * without another Arrange. With Reflows on, OnAfterFrame compares the slots with mPlaced, the
 * record of the last Arrange, and arranges again when a place was won or lost; otherwise the owner
 * must call Arrange after a change.
 */
#include "engine/widgets/Stack.h"

#include <algorithm>

namespace vx {

void Stack::Arrange() {
    float fixed = -Gap;
    float shares = 0;
    mPlaced.clear();
    for (const Slot& slot : Slots) {
        mPlaced.push_back(HasPlace(slot));
        fixed += HasPlace(slot) ? slot.Length + Gap : 0;
        shares += HasPlace(slot) ? slot.Share : 0;
    }
    // Each edge lies some units and some part of the spare room along, which one anchor can say for any size.
    float units = 0;
    float spare = shares > 0 ? 0 : Justify;
    const auto edge = [&] {
        // With a gap of 10 and two slots of lengths 50 and 30 and equal shares, fixed is 90. The
        // first ends at half the width plus 5: 150 in a stack 290 wide.
        const float offset = units - spare * fixed;
        return IsVertical ? Anchor{this, 1 - spare, -offset} : Anchor{this, spare, offset};
    };
    for (const Slot& slot : Slots) {
        if (!HasPlace(slot)) {
            continue;
        }
        const Anchor start = edge();
        units += slot.Length;
        spare += shares > 0 ? slot.Share / shares : 0;
        Widget& child = *slot.Child;
        using enum AnchorSide;
        child.SetAnchors(IsVertical ? std::array{child.AnchorAt(eLeft), child.AnchorAt(eRight), edge(), start}
                                    : std::array{start, edge(), child.AnchorAt(eBottom), child.AnchorAt(eTop)});
        units += Gap;
    }
}

void Stack::OnAfterFrame() {
    const auto isAsPlaced = [this](const Slot& slot, bool placed) { return HasPlace(slot) == placed; };
    if (Reflows && !std::equal(Slots.begin(), Slots.end(), mPlaced.begin(), mPlaced.end(), isAsPlaced)) {
        Arrange();
    }
}

} // namespace vx
