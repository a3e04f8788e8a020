// Turns each frame's fingers, mouse buttons and wheel into notices to widgets.
#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/controls/ScrollView.h"

namespace vx {

class PointerRouter {
public:
    /// The running engine's.
    static PointerRouter& Instance();

    /// Every root calls it; only a frame's first call acts.
    void RouteFrame();
    Vec2 LastPosition() const { return mLastPosition; }

private:
    /// A pointer from its press to its release.
    struct Grip {
        int Id = 0;
        Ref<Widget> Pressed;
        Ref<ScrollView> List; ///< The one that a long enough drag scrolls.
        Vec2 Travel{0};       ///< Pixels since the press.
        bool IsScrolling = false;
        bool IsOnNothing = false;
    };

    void Route(const Pointer& pointer);
    void Press(const Pointer& pointer);
    void Drag(Grip& grip, const Pointer& pointer);
    void Scroll(Grip& grip, Vec2 pixels);
    void Release(Grip grip, bool mayClick);
    static void LetGo(Grip& grip);
    void ReleaseLostGrips();
    void RoutePinch();
    void RouteWheel();
    void RouteHover();

    std::vector<Grip> mGrips;
    Ref<Widget> mHovered;
    Vec2 mLastPosition{0};
    int64_t mRoutedFrame = -1;
    bool mMouseIsInUse = false;
};

} // namespace vx
