/*
 * Follows each pointer from press to release and tells the widgets under it about presses, drags,
 * clicks, scrolling and hovering. RouteFrame first drops grips that have lost their pointer or
 * widget, then handles pinches, pointers, the wheel and hovering, in that order. A grip remembers
 * what its press landed on, and Drag chooses from that between a list, the pressed widget and the
 * listeners of Pointing. The count of presses is kept in the widget itself, so each press that is
 * counted must be given back through LetGo exactly once.
 */
#include "engine/widgets/pointer/PointerRouter.h"

#include "engine/Engine.h"
#include "engine/PerEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/pointer/Pointing.h"

#include <algorithm>

namespace vx {
namespace {

constexpr float ScrollThreshold = 10; // Root units that a pointer may slip and still click in a list.
constexpr float UnitsPerNotch = 120;
constexpr int HoverRefreshFrames = 12; // Widgets also move under a mouse that stands still.

/// A handler's exception must not leave a pointer half routed.
template <class Notice> void Deliver(Notice notice) {
    // Only exceptions derived from std::exception are caught and logged; others pass through.
    try {
        notice();
    } catch (const std::exception& exception) {
        Log::Exception("a widget's handler", exception);
    }
}

/// The list that the widget lies in, or is the window of.
ScrollView* ListAt(const Widget& widget) {
    if (auto* list = widget.Owner().GetInParents<ScrollView>()) {
        return list;
    }
    // Only the first child is looked at, so a window has to hold its list there.
    const std::vector<Object*>& children = widget.Owner().Children();
    return children.empty() ? nullptr : children.front()->Get<ScrollView>();
}

bool LostFocus() {
    return std::ranges::any_of(Input::Events(), [](const InputEvent& event) {
        const auto* focus = std::get_if<FocusEvent>(&event);
        return focus && !focus->HasFocus;
    });
}

// The count is at least 1 because a mouse has no touches. Mouse ids run downwards from LeftMouse,
// so the id one below it gives index 1.
DragGesture GestureOf(const Pointer& pointer) {
    return {.Position = pointer.Position,
            .Delta = pointer.Delta,
            .FingerCount = std::max(Input::TouchCount(), 1),
            .Index = pointer.IsTouch() ? pointer.Id : PointerId::LeftMouse - pointer.Id,
            .IsMouse = !pointer.IsTouch()};
}

} // namespace

PointerRouter& PointerRouter::Instance() { return PerEngine<PointerRouter>(); }

void PointerRouter::RouteFrame() {
    // The exchange stores the current frame even as it compares, so a second call in the same
    // frame finds it and returns.
    if (std::exchange(mRoutedFrame, Time::FrameCount()) == Time::FrameCount()) {
        return;
    }
    ReleaseLostGrips();
    // Pinches come before the pointers are routed, so a finger that goes down this frame has no
    // grip yet and joins in from the next one.
    RoutePinch();
    for (const Pointer& pointer : Input::Pointers()) {
        Route(pointer);
    }
    RouteWheel();
    RouteHover();
}

void PointerRouter::Route(const Pointer& pointer) {
    const auto findGrip = [&] { return std::ranges::find(mGrips, pointer.Id, &Grip::Id); };
    if (pointer.Began && findGrip() == mGrips.end()) {
        Press(pointer);
    }
    // Searched again, because Press may have added a grip and moved the others. A pointer without
    // a grip is ignored.
    const auto grip = findGrip();
    if (grip == mGrips.end()) {
        return;
    }
    mLastPosition = pointer.Position;
    if (pointer.Delta != Vec2{0}) {
        Drag(*grip, pointer);
    }
    if (pointer.Ended) {
        // Copied and erased first, so that the handlers which Release calls find the grip already
        // gone. Losing the focus in this frame releases without a click.
        const Grip ended = *grip;
        mGrips.erase(grip);
        Release(ended, !LostFocus());
    }
}

void PointerRouter::Press(const Pointer& pointer) {
    // Takes this frame's movement back, so the press lands where the pointer went down even if it
    // has already moved on.
    mLastPosition = pointer.Position - pointer.Delta;
    Widget* widget = Pointing::WidgetAt(mLastPosition);
    Grip& grip = mGrips.emplace_back();
    grip.Id = pointer.Id;
    grip.IsOnNothing = !widget;
    // The other mouse buttons have lower ids. They press no widget and leave the typing alone, but
    // keep a grip, so they can still drag on empty ground.
    if (pointer.Id < PointerId::LeftMouse) {
        return;
    }
    if (TextInput* typing = TextInput::Focused(); typing && typing != widget) {
        Deliver([typing] { typing->SetFocus(false); });
    }
    if (widget) {
        grip.Pressed = widget;
        grip.List = widget->WantsDrags() ? nullptr : ListAt(*widget);
        // Of several fingers on one widget, the first presses it and the last releases it.
        if (++widget->mPresses == 1) {
            Deliver([widget] { widget->HandlePress(true); });
        }
    }
}

void PointerRouter::Drag(Grip& grip, const Pointer& pointer) {
    grip.Travel += pointer.Delta;
    if (grip.List) {
        Scroll(grip, pointer.Delta);
    } else if (Widget* widget = grip.Pressed.Get()) {
        Deliver([&] { widget->HandleDrag(pointer.Delta); });
    } else if (grip.IsOnNothing && !Engine::AreFramesHeld()) {
        Deliver([&] { Pointing::OnDragging().Fire(GestureOf(pointer)); });
    }
}

void PointerRouter::Scroll(Grip& grip, Vec2 pixels) {
    const WidgetRoot* root = grip.List->Root();
    const float pixelsPerUnit = root ? root->PixelsPerUnit() : 1;
    if (grip.IsScrolling) {
        grip.List->DragBy(pixels / pixelsPerUnit);
    } else if (glm::length(grip.Travel) > ScrollThreshold * pixelsPerUnit) {
        grip.IsScrolling = true;
        grip.List->DragBy(grip.Travel / pixelsPerUnit);
        LetGo(grip);
    }
}

void PointerRouter::Release(Grip grip, bool mayClick) {
    // Kept before LetGo clears it. The widget hears of the release first, and of a click only if
    // no other pointer still presses it and this one is still over it.
    const Ref<Widget> widget = grip.Pressed;
    LetGo(grip);
    if (grip.IsScrolling && grip.List) {
        grip.List->EndDrag();
    }
    if (mayClick && widget && !widget->IsPressed() && widget == Pointing::WidgetAt(mLastPosition)) {
        Deliver([&widget] { widget->HandleClick(); });
    }
}

void PointerRouter::LetGo(Grip& grip) {
    Widget* widget = std::exchange(grip.Pressed, nullptr).Get();
    if (widget && --widget->mPresses == 0) {
        Deliver([widget] { widget->HandlePress(false); });
    }
}

void PointerRouter::ReleaseLostGrips() {
    // Runs backwards, so erasing a grip does not shift those still to be visited.
    for (size_t i = mGrips.size(); i-- > 0;) {
        Grip& grip = mGrips[i];
        const auto pointer = std::ranges::find(Input::Pointers(), grip.Id, &Pointer::Id);
        if (pointer == Input::Pointers().end()) {
            Release(grip, false);
            mGrips.erase(mGrips.begin() + ptrdiff_t(i));
        } else if (grip.Pressed && (!grip.Pressed->IsRunning() || grip.Pressed->Owner().IsHeld())) {
            // The grip itself stays until the pointer goes, so the rest of the gesture cannot
            // press anything else.
            LetGo(grip);
        }
    }
}

void PointerRouter::RoutePinch() {
    std::vector<const Pointer*> fingers;
    for (const Grip& grip : mGrips) {
        const auto pointer = std::ranges::find(Input::Pointers(), grip.Id, &Pointer::Id);
        if (grip.IsOnNothing && pointer != Input::Pointers().end() && pointer->IsTouch()) {
            fingers.push_back(&*pointer);
        }
    }
    if (fingers.size() != 2 || Engine::AreFramesHeld()) {
        return;
    }
    const Pointer& one = *fingers[0];
    const Pointer& other = *fingers[1];
    // Taking back both movements gives last frame's distance. From 300 to 354 pixels on a screen
    // 1080 high, 0.05 is fired.
    const float before = glm::distance(one.Position - one.Delta, other.Position - other.Delta);
    const float change = glm::distance(one.Position, other.Position) - before;
    if (change != 0) {
        Deliver([change] { Pointing::OnPinching().Fire(change / float(Screen::Height())); });
    }
}

void PointerRouter::RouteWheel() {
    const Vec2 notches = Input::WheelNotches();
    const Widget* widget = notches == Vec2{0} ? nullptr : Pointing::WidgetAt(Input::MousePosition());
    if (ScrollView* list = widget ? ListAt(*widget) : nullptr) {
        // One notch of (0, 1) scrolls by -120, one of (1, 0) by 120.
        list->WheelBy((notches.x - notches.y) * UnitsPerNotch);
    }
}

void PointerRouter::RouteHover() {
    bool isDue = mMouseIsInUse && Time::FrameCount() % HoverRefreshFrames == 0;
    for (const InputEvent& event : Input::Events()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            // The latest event decides: ids below 0 belong to the mouse. After a touch nothing is
            // hovered until the mouse is used again.
            mMouseIsInUse = pointer->Id < 0;
            isDue = true;
        }
    }
    if (!isDue) {
        return;
    }
    Widget* hovered = mMouseIsInUse ? Pointing::WidgetAt(Input::MousePosition()) : nullptr;
    // While a pointer is down, only a widget that is pressed may be hovered, so a drag does not
    // light up what it passes.
    if (hovered && !mGrips.empty() && !hovered->IsPressed()) {
        hovered = nullptr;
    }
    Widget* before = std::exchange(mHovered, hovered).Get();
    // The old widget is told before the new one, and neither if they are the same.
    for (Widget* changed : {before, hovered}) {
        if (changed && before != hovered) {
            changed->mHovered = changed == hovered;
            changed->HandleHover();
        }
    }
}

} // namespace vx
