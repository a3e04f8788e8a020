// The state of the keys, the pointers and the accelerometer in this frame.
#pragma once

#include "engine/input/InputEvent.h"

#include <span>
#include <vector>

namespace vx {

/// A finger or a mouse button that is down, or came up in this frame. Screen space: pixels from the bottom left corner.
struct Pointer {
    int Id = 0;
    Vec2 Position{0};
    Vec2 Delta{0}; ///< All of this frame's movement.
    bool Began = false;
    bool Ended = false;

    bool IsTouch() const { return Id >= 0; }
};

namespace Input {

/// A key that went down and up within one frame counts as held for that frame.
bool IsHeld(Key key);
bool WentDown(Key key);
/// How many times it went down in this frame, for keys that act on each press; a held key's repeats are not presses.
int Presses(Key key);
bool WentUp(Key key);
bool AnyKeyWentDown();

/// In the order in which they were pressed.
const std::vector<Pointer>& Pointers();
int TouchCount();
/// In screen space.
Vec2 MousePosition();
Vec2 WheelNotches();
Vec3 Acceleration();

/// This frame's events in order, with the releases that a loss of focus implies.
const std::vector<InputEvent>& Events();
/// From an event's position to screen space.
Vec2 ToScreenSpace(Vec2 windowPosition);

// For the engine.
void Reset();
void BeginFrame(std::span<const InputEvent> events);

} // namespace Input
} // namespace vx
