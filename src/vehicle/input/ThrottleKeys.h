// The race's throttle keys, for the screens on which the player revs a showcase engine as in a race.
#pragma once

#include "engine/input/Input.h"

#include <optional>
#include <utility>

namespace vx {

class ThrottleKeys {
public:
    /// True when W or Up has gone down since the last look, false when both have come up, and nothing when they stand
    /// as they did. A key held since before the first look counts as gone down, as the player means it.
    std::optional<bool> Changed() {
        const bool held = Input::IsHeld(Key::eW) || Input::IsHeld(Key::eUp);
        return held != std::exchange(mHeld, held) ? std::optional(held) : std::nullopt;
    }

private:
    bool mHeld = false;
};

} // namespace vx
