// One item of a scrolling list. A click on its object's widget selects it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace vx {

class ScrollView;
class UIScrollClickItemManager;

/// The list's bounds are right if its scroll view clips, that view's first child holds the items, the leftmost item is
/// at local x = 0, and each item has an ID of its own.
class UIScrolClickItem final : public Component {
public:
    Ref<UIScrollClickItemManager> Manager;
    std::string ItemName;
    int ID = -1;

    void OnClick();
    /// Springs the list so that this item is in its middle, or as near as the list's ends allow.
    void Shift();
    /// A slower spring, for a list whose content starts at the view's left edge.
    void ShiftOrg();
    /// For the same kind of list: springs by this item's distance from the middle of the window.
    void Shift2();
    void ResetScroll() {}

    void OnCreate() override;

private:
    /// Null unless it clips.
    ScrollView* View() const;
    /// The view's position at which this item is in the middle.
    Vec3 CentringOffset(const ScrollView& view) const;
};

} // namespace vx
