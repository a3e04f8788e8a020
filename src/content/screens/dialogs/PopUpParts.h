// What the screens of the menu's pop-ups share.
#pragma once

#include "content/screens/menu/MenuHost.h"
#include "toolkit/screens/Kit.h"

namespace vx {
class PropertyTween;
class SlidingPopUp;
} // namespace vx

namespace vx::screens {

/// The widest sheets that leave a margin on every screen.
inline constexpr float WideSheet = 928, NarrowSheet = 680;

/// Adds a controller to the menu's, with the menu's sounds.
template <class T> T& AddController(const MenuHost& host) {
    T& controller = host.Controllers.Add<T>();
    controller.SoundController = host.Sounds;
    return controller;
}

/// A dialog's frame, whose close button calls a method of the controller.
template <class T, class Method> DialogDesc Closable(const Words& title, T& controller, Method close) {
    return {.Title = title, .OnClose = [&controller, close] { (controller.*close)(); }};
}

/// Builds a sheet over a dimming layer, and hands both to their controller. Returns the object that holds them.
Object& BuildPopUp(Object& parent, SlidingPopUp& popUp, std::string name, Node sheet, int depth = 0);

/// A step for an outline: runs the action whenever the node appears, as for a text that must follow the language.
Node::Step WhenShown(Action action);

/// Makes an object swell and shrink, for as long as the tween is enabled.
PropertyTween& AddPulse(Object& object, float swell = 1.05f);

} // namespace vx::screens
