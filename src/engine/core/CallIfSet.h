// For optional callbacks.
#pragma once

#include "engine/core/Event.h"

namespace vx {

inline void CallIfSet(const Action& action) {
    if (action) {
        action();
    }
}

} // namespace vx
