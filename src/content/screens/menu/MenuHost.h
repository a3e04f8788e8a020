// What each part of the menu's screen is built into.
//
// The top bar takes the first 80 units. Back and Next stand in the bottom corners, in the last 104 units: in landscape
// Back reaches 224 from the left, and Next 256 from the right. In portrait they fill that line, in the last 112 units.
#pragma once

namespace vx {
class MenuManager;
class Object;
} // namespace vx

namespace vx::screens {

struct MenuHost {
    MenuManager& Menu;
    Object& Controllers; ///< The one object of the view and all its controllers. It stays active.
    Object& Sounds;      ///< The object of the scene's SoundController.
    // Three layers as large as the screen, from the back to the front.
    Object& Pages;    ///< Under the top bar, Back and Next.
    Object& Overlays; ///< Over the view's dimming layer: pages that the view slides in from the top.
    Object& PopUps;   ///< For those that bring their own dimming layer.
    bool Portrait;
};

} // namespace vx::screens
