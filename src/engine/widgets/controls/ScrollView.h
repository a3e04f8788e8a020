// A clipping panel that is dragged, flung, wheeled or sprung along its content.
// Scrolling moves the panel's own local position, with the content under it, while the window that it clips to stays
// at the parent's origin. So it fills a parent of its own, which takes the pointer. Its first child holds the items.
#pragma once

#include "engine/widgets/Panel.h"

namespace vx {

class ScrollView : public Panel {
public:
    bool MovesHorizontally = true;
    bool MovesVertically = false;

    /// Glides to a local position, within the content's bounds or not. Greater strengths arrive sooner.
    void SpringTo(Vec3 localPosition, float strength);
    /// Stops a spring or a fling where it is.
    void StopSpring();
    bool IsMoving() const { return IsRoutineRunning(mMotion); }
    /// Jumps by the shortest way that brings a widget of the content into the window.
    void Reveal(const Widget& item);

    // For the pointer, in root units.
    void DragBy(Vec2 distance);
    void EndDrag();
    void WheelBy(float distance);

    std::optional<Rect> ClipRect() const override;

    /// A spring that hiding interrupted, or that was asked for while hidden, has arrived by now.
    void OnEnable() override;

private:
    Vec2 Offset() const { return Owner().LocalPosition(); }
    Vec2 Axes() const { return {MovesHorizontally ? 1 : 0, MovesVertically ? 1 : 0}; }
    void MoveTo(Vec2 offset);
    /// The nearest offset at which the window shows no more emptiness than it must.
    Vec2 WithinBounds(Vec2 offset) const;
    Routine Spring(float strength);

    RoutineId mMotion{};
    std::optional<Vec2> mTarget;
    Vec2 mVelocity{0}; ///< Of the drag, in units a second.
    double mLastDragTime = 0;
};

} // namespace vx
