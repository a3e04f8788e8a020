// A rectangle of the interface: its size, its anchors, its colour and what the pointer does to it.
// It stands at its object's local position, in root units with +y up; tweens move, turn and scale the object.
// The plain widget draws nothing and serves as a group. An object has at most one widget.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

#include <array>
#include <optional>

namespace vx {

class Painter;
class Widget;
class WidgetRoot;

enum class AnchorSide { eLeft, eRight, eBottom, eTop };
inline constexpr std::array AllAnchorSides{AnchorSide::eLeft, AnchorSide::eRight, AnchorSide::eBottom,
                                           AnchorSide::eTop};

/// Ties one side of a widget to a point along another widget.
struct Anchor {
    Ref<Widget> Target{}; ///< Missing: the side is free.
    float Relative = 0;   ///< 0 is the target's left or bottom edge, 1 its right or top edge.
    float Offset = 0;     ///< Root units, rightwards or upwards.
};

class Widget : public Component {
public:
    // Pointer notices. The widget that is pressed keeps that pointer until it is released, wherever it goes.
    /// True on the press and false on the release, which also comes when the widget is hidden meanwhile.
    Event<bool> OnPressEvent;
    /// Released over the widget, without having scrolled a list.
    Event<> OnClickEvent;
    /// A pointer's whole movement in this frame, in screen pixels, +y up.
    Event<Vec2> OnDragEvent;
    /// Anchors moved the widget by this much, as when the window is resized: whoever remembers its place adds it.
    Event<Vec3> OnShiftedEvent;

    Vec2 Size() const { return mSize; }
    float Width() const { return mSize.x; }
    float Height() const { return mSize.y; }
    /// Grows about the pivot. Anchors are moved along, so that the size lasts.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, mSize.y}); }
    void SetHeight(float height) { SetSize({mSize.x, height}); }
    /// Where the object stands in the rectangle, from (0, 0) at the bottom left to (1, 1). The centre by default.
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);
    /// In the object's own space.
    Rect LocalRect() const { return {-mPivot.x * mSize.x, -mPivot.y * mSize.y, mSize.x, mSize.y}; }

    /// Anchors act at once, on hidden widgets too, and again whenever a target is resized or re-anchored.
    /// In between the object is free to move.
    const Anchor& AnchorAt(AnchorSide side) const { return mAnchors[size_t(side)]; }
    void SetAnchor(AnchorSide side, const Anchor& anchor);
    void SetAnchors(const std::array<Anchor, 4>& leftRightBottomTop);
    void SetAnchorOffset(AnchorSide side, float offset);
    void ClearAnchors() { SetAnchors({}); }
    /// Puts the widget back where its anchors want it.
    void UpdateAnchors();

    /// Multiplies what this widget itself draws.
    Color Tint() const { return mTint; }
    void SetTint(Color tint) { mTint = tint; }
    /// The opacity of this widget and everything under it. An invisible widget takes no pointer.
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = Math::Clamp01(alpha); }
    /// Added to the depth of the widgets above it in the tree. Greater depths lie in front; so do later siblings.
    int Depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    /// Whether it is pressed, and so shields what lies behind it. Controls take the pointer from the start.
    bool TakesPointer() const { return mTakesPointer; }
    void SetTakesPointer(bool takes) { mTakesPointer = takes; }
    bool IsPressed() const { return mPresses > 0; }
    bool IsHovered() const { return mHovered; }

    Widget* ParentWidget() const;
    WidgetRoot* Root() const;
    /// Screen space is pixels from the bottom left corner, as in Input.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    /// The upright rectangle around the widget, in screen space.
    Rect ScreenRect() const;

    /// Draws this widget alone, in its own space.
    virtual void Paint(Painter& /*painter*/) const {}
    /// Whether it paints every pixel of its rectangle, with nothing showing through.
    virtual bool IsOpaque() const { return false; }
    /// The part of its own space outside which the widgets under it are neither drawn nor hit.
    virtual std::optional<Rect> ClipRect() const { return std::nullopt; }
    /// Whether dragging works this widget, rather than scrolling the list that it lies in.
    virtual bool WantsDrags() const { return OnDragEvent.HasSubscribers(); }

protected:
    friend class PointerRouter;

    // What the pointer does, for controls to add to. The defaults fire the events.
    virtual void HandlePress(bool pressed) { OnPressEvent.Fire(pressed); }
    virtual void HandleClick() { OnClickEvent.Fire(); }
    virtual void HandleDrag(Vec2 pixels) { OnDragEvent.Fire(pixels); }
    virtual void HandleHover() {}
    virtual void HandleResize() {}

private:
    /// Where an anchor's point lies along an axis, in the space of this object's parent.
    std::optional<float> AnchorPoint(AnchorSide side) const;
    void ApplyAnchors(bool snap);
    void Resize(Vec2 size, bool moved);

    Vec2 mSize{100};
    Vec2 mPivot{0.5f};
    std::array<Anchor, 4> mAnchors{};
    std::array<std::optional<float>, 2> mHome; ///< Where the anchors last put the object, on each axis that they hold.
    std::vector<Ref<Widget>> mFollowers;       ///< The widgets that are anchored to this one.
    Color mTint;
    float mAlpha = 1;
    int mDepth = 0;
    int mPresses = 0;
    bool mTakesPointer = false;
    bool mHovered = false;
    bool mIsAnchoring = false; ///< Ends a ring of anchors.
};

} // namespace vx
