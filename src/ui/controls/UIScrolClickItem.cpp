/*
 * Registers the item with its manager and, on a click, scrolls the list before the manager is
 * told. Each shift works out a position for the scroll view, keeps x within the list's ends by the
 * manager's measurements, and springs there; without a clipping scroll view it does nothing.
 */
#include "ui/controls/UIScrolClickItem.h"

#include "engine/widgets/controls/ScrollView.h"
#include "ui/controls/UIScrollClickItemManager.h"

namespace vx {

namespace {

constexpr float SpringStrength = 6;
constexpr float SlowSpringStrength = 3;

/// Where the bounds cross, as in a list narrower than its window, the lower one wins.
float Bound(float value, float lower, float upper) { return std::max(std::min(value, upper), lower); }

} // namespace

void UIScrolClickItem::OnCreate() {
    Manager->Add(*this);
    if (Widget* widget = Owner().Get<Widget>()) {
        widget->SetTakesPointer(true);
        widget->OnClickEvent.Subscribe(this, &UIScrolClickItem::OnClick);
    }
}

void UIScrolClickItem::OnClick() {
    Shift();
    Manager->ItemClicked(*this);
}

ScrollView* UIScrolClickItem::View() const {
    auto* view = Owner().GetInParents<ScrollView>();
    return view && view->Clips ? view : nullptr;
}

Vec3 UIScrolClickItem::CentringOffset(const ScrollView& view) const {
    // An item at x = 300 in the view's space is centred when the view stands at -300.
    const Vec3 centred = -view.Owner().PointToLocal(Owner().Position());
    const Vec3 present = view.Owner().LocalPosition();
    return {view.MovesHorizontally ? centred.x : present.x, view.MovesVertically ? centred.y : present.y, centred.z};
}

void UIScrolClickItem::Shift() {
    ScrollView* view = View();
    if (!view) {
        return;
    }
    const float total = Manager->GetTotalItemLength();
    const float halfWindow = view->Width() / 2;
    // Positions are the middles of items, so the content begins half an item before the first one.
    // The view must have a child.
    const float contentStart = view->Owner().Children().front()->LocalPosition().x - Manager->GetItemLenght(0) / 2;
    // With ten items of 100 side by side, a window of 400 and the first child at 0, contentStart
    // is -50 and x stays between -750 and -150: item 1 would centre at -100 but stops at -150.
    const float firstAtLeftEdge = -(contentStart + Manager->GetItemLocalPosition(0).x + halfWindow);
    const float lastAtRightEdge = -(contentStart + total - halfWindow);

    Vec3 target = CentringOffset(*view);
    target.x = Bound(target.x, lastAtRightEdge, firstAtLeftEdge);
    view->SpringTo(target, SpringStrength);
}

void UIScrolClickItem::ShiftOrg() {
    if (ScrollView* view = View()) {
        Vec3 target = CentringOffset(*view);
        target.x = Math::Clamp(target.x, view->Width() - Manager->GetTotalItemLength(), 0.0f);
        view->SpringTo(target, SlowSpringStrength);
    }
}

void UIScrolClickItem::Shift2() {
    if (ScrollView* view = View()) {
        // A list of 1000 in a window of 400 overhangs by 600, which keeps x between -600 and 0; a
        // list that fits goes to 0.
        const float overhang = Manager->GetTotalItemLength() - view->Width();
        const float fromMiddle = view->Owner().PointToLocal(Owner().Position()).x - view->LocalRect().Centre().x;
        Vec3 target = view->Owner().LocalPosition();
        target.x = overhang > 0 ? Bound(target.x + fromMiddle, -overhang, 0) : 0;
        view->SpringTo(target, SpringStrength);
    }
}

} // namespace vx
