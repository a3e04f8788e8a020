// State of the platform that is made at its first use and ends with the engine.
#pragma once

#include "engine/Engine.h"

#include <memory>

namespace vx {

template <class T> T& PerEngine() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        Engine::AtShutdown([] { instance.reset(); });
    }
    return *instance;
}

} // namespace vx
