// Turns SDL's events into the engine's.
#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace vx {

class EventTranslator {
public:
    /// The window's size in pixels, and in the units that the mouse is reported in.
    void SetSize(Vec2 pixels, Vec2 units);
    /// Nothing for an event that the game has no use for.
    std::optional<InputEvent> Translate(const SDL_Event& event);

private:
    /// SDL's finger ids are arbitrary; the game's are the lowest that is free.
    PointerEvent Touch(PointerEvent::Kind what, const SDL_Event& event);

    Vec2 mPixels{1};
    Vec2 mPixelsPerUnit{1};
    std::map<std::pair<int64_t, int64_t>, int> mFingers;
};

} // namespace vx
