// State that is made at its first use and ends with the engine, so that the game can start afresh inside one process.
#pragma once

#include "engine/Engine.h"

#include <memory>

namespace vx {

template <class T> class PerEngineSlot {
public:
    static T& Get() {
        if (!sInstance) {
            sInstance = std::make_unique<T>();
            Engine::AtShutdown([] { sInstance.reset(); });
        }
        return *sInstance;
    }
    /// Never makes one. False while the T is being destroyed.
    static bool Exists() { return sInstance != nullptr; }

private:
    static inline std::unique_ptr<T> sInstance;
};

/// This run's T, made at the first call. It is destroyed when the engine shuts down, and the next run makes a new one.
template <class T> T& PerEngine() { return PerEngineSlot<T>::Get(); }

} // namespace vx
