/*
 * Takes one label out of a chain by handing its own anchors to the labels that follow it, then
 * deactivates it. The disabled label's anchors are read but not changed during the loop.
 */
#include "ui/controls/UITabAnchorReflow.h"

#include "engine/widgets/Widget.h"

namespace vx {

namespace {

/// An anchor that follows the disabled widget follows what that widget's own anchor on the side follows.
bool RelinkAnchor(Anchor& follower, const Anchor& disabled, const Widget& disabledWidget) {
    if (follower.Target != &disabledWidget) {
        return false;
    }
    // The whole anchor is copied: if C's left follows B and B's left follows A, disabling B leaves
    // C's left following A.
    follower = disabled;
    return true;
}

void RelinkAnchors(Widget& follower, const Widget& disabled) {
    std::array<Anchor, 4> anchors;
    bool changed = false;
    for (const AnchorSide side : AllAnchorSides) {
        anchors[size_t(side)] = follower.AnchorAt(side);
        // The call stands before the ||, so it still runs for the sides after the first change.
        changed = RelinkAnchor(anchors[size_t(side)], disabled.AnchorAt(side), disabled) || changed;
    }
    if (changed) {
        follower.SetAnchors(anchors);
    }
}

} // namespace

void UITabAnchorReflow::DisableTab(int index) {
    Widget* disabled = size_t(index) < AnchoredLabels.size() ? AnchoredLabels[index].Get() : nullptr;
    if (!disabled) {
        return;
    }
    for (const Ref<Widget>& label : AnchoredLabels) {
        if (label && label != disabled) {
            RelinkAnchors(*label, *disabled);
        }
    }
    disabled->Owner().SetActive(false);
}

} // namespace vx
