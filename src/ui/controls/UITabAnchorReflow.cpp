#include "ui/controls/UITabAnchorReflow.h"

#include "engine/widgets/Widget.h"

namespace vx {

namespace {

void RelinkAnchors(Widget& follower, const Widget& disabled) {
    std::array<Anchor, 4> anchors;
    bool changed = false;
    for (const AnchorSide side : AllAnchorSides) {
        const bool follows = follower.AnchorAt(side).Target == &disabled;
        anchors[size_t(side)] = (follows ? disabled : follower).AnchorAt(side);
        changed = changed || follows;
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
