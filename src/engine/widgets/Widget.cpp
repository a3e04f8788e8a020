/*
 * Keeps a widget's size and place in step with its anchors. Changes of size, pivot or anchors lead
 * to ApplyAnchors, which gets the tied sides from AnchorPoint, moves the object and calls Resize;
 * that makes the followers apply their own anchors, and so on down the chain. mHome holds the
 * place that the anchors last gave, apart from where the object now stands, so that a tween's
 * displacement outlives a new layout.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/VisibleWidgets.h"
#include "engine/widgets/WidgetRoot.h"

#include <algorithm>

namespace vx {
namespace {

// These rest on the order of AnchorSide, low side before high side and x before y: eTop is 3, so
// its axis is 1.
constexpr int AxisOf(AnchorSide side) { return int(side) / 2; }
constexpr AnchorSide LowSide(int axis) { return AnchorSide(axis * 2); }
constexpr AnchorSide HighSide(int axis) { return AnchorSide(axis * 2 + 1); }

} // namespace

void Widget::SetSize(Vec2 size) {
    size = glm::max(size, 0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        Anchor& low = mAnchors[size_t(LowSide(axis))];
        Anchor& high = mAnchors[size_t(HighSide(axis))];
        // Two tied sides dictate the size, so the new one must go into their offsets or
        // ApplyAnchors would undo it. Growing from 100 to 140 with a pivot of 0.25 moves the low
        // side by -10 and the high side by 30.
        if (low.Target && high.Target) {
            const float growth = size[axis] - mSize[axis];
            low.Offset -= growth * mPivot[axis];
            high.Offset += growth * (1 - mPivot[axis]);
        }
    }
    // Comes first, because ApplyAnchors reads mSize on an axis that has fewer than two tied sides.
    Resize(size, false);
    ApplyAnchors(false);
}

void Widget::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    ApplyAnchors(false);
    // The size is the same, but followers measure from the pivot, so they are made to apply their
    // anchors again.
    Resize(mSize, true);
}

void Widget::SetAnchor(AnchorSide side, const Anchor& anchor) {
    std::array<Anchor, 4> anchors = mAnchors;
    anchors[size_t(side)] = anchor;
    SetAnchors(anchors);
}

void Widget::SetAnchors(const std::array<Anchor, 4>& leftRightBottomTop) {
    mAnchors = leftRightBottomTop;
    for (const Anchor& anchor : mAnchors) {
        Widget* target = anchor.Target.Get();
        if (target && std::ranges::find(target->mFollowers, Ref<Widget>(this)) == target->mFollowers.end()) {
            std::erase(target->mFollowers, nullptr);
            target->mFollowers.emplace_back(this);
        }
    }
    ApplyAnchors(false);
}

void Widget::SetAnchorOffset(AnchorSide side, float offset) {
    mAnchors[size_t(side)].Offset = offset;
    ApplyAnchors(false);
}

void Widget::UpdateAnchors() { ApplyAnchors(true); }

std::optional<float> Widget::AnchorPoint(AnchorSide side) const {
    const Anchor& anchor = AnchorAt(side);
    const Widget* target = anchor.Target.Get();
    if (!target) {
        return std::nullopt;
    }
    const int axis = AxisOf(side);
    Vec3 point{(anchor.Relative - target->mPivot) * target->mSize, 0};
    const Object& holder = target->Owner();
    const Object* parent = Owner().Parent();
    if (holder.Parent() == parent) {
        // A sibling counts where it belongs, even while it is slid away or scaled.
        point[axis] += target->mHome[size_t(axis)].value_or(holder.LocalPosition()[axis]);
    } else if (&holder != parent) {
        // A target elsewhere in the tree is converted through world space. If the target is the
        // parent, the point is already in the right space.
        point = holder.PointToWorld(point);
        point = parent ? parent->PointToLocal(point) : point;
    }
    return point[axis] + anchor.Offset;
}

void Widget::ApplyAnchors(bool snap) {
    if (std::exchange(mIsAnchoring, true)) {
        return;
    }
    Vec2 size = mSize;
    Vec3 position = Owner().LocalPosition();
    Vec3 shift{0};
    const auto oldHome = mHome;
    for (int axis = 0; axis < 2; ++axis) {
        const std::optional<float> low = AnchorPoint(LowSide(axis));
        const std::optional<float> high = AnchorPoint(HighSide(axis));
        std::optional<float>& home = mHome[size_t(axis)];
        if (!low && !high) {
            home.reset();
            continue;
        }
        size[axis] = low && high ? std::max(0.0f, *high - *low) : size[axis];
        // With only the high side tied, at 300, a size of 100 and a pivot of 0.5 give 200 + 50 =
        // 250.
        const float place = (low ? *low : *high - size[axis]) + mPivot[axis] * size[axis];
        shift[axis] = place - home.value_or(place);
        // If home was 50, a tween has the object at 80 and the new place is 60, it goes to 90; a
        // snap puts it at 60. The first placing has no old home, so it goes straight there and
        // counts as no shift.
        position[axis] = snap || !home ? place : position[axis] + shift[axis];
        home = place;
    }
    Owner().SetLocalPosition(position);
    // The object is moved before this, since followers may read its position. mIsAnchoring stays
    // set meanwhile, so a ring that leads back here stops.
    Resize(size, mHome != oldHome);
    mIsAnchoring = false;
    if (shift != Vec3{0}) {
        OnShiftedEvent.Fire(shift);
    }
}

void Widget::Resize(Vec2 size, bool moved) {
    if (size == mSize && !moved) {
        return;
    }
    mSize = size;
    // By index: a follower's listeners may anchor more widgets to this one.
    for (size_t i = 0; i < mFollowers.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (Widget* follower = mFollowers[i].Get()) {
            follower->ApplyAnchors(false);
        }
    }
    HandleResize();
}

Widget* Widget::ParentWidget() const { return Owner().Parent() ? Owner().Parent()->GetInParents<Widget>() : nullptr; }

WidgetRoot* Widget::Root() const { return Owner().GetInParents<WidgetRoot>(); }

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) const {
    const WidgetRoot* root = Root();
    return Owner().PointToLocal({root ? root->ScreenToWorld(screenPoint) : screenPoint, 0});
}

Vec2 Widget::LocalToScreen(Vec2 localPoint) const {
    const WidgetRoot* root = Root();
    const Vec2 world = Owner().PointToWorld({localPoint, 0});
    return root ? root->WorldToScreen(world) : world;
}

Rect Widget::ScreenRect() const {
    const WidgetRoot* root = Root();
    return root ? ScreenFrame(*root, *this).Around(LocalRect()) : Rect{};
}

} // namespace vx
