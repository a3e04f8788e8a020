// Global state that lasts for one run of the engine, so that the game can start afresh inside one process.
#pragma once

#include "engine/PerEngine.h"

#include <utility>

namespace vx {

/// A plain object, made on first use. Derive from it, or use `QIVSingletone<State>::Instance()` for a file's own state.
template <class T> class QIVSingletone {
public:
    static T& Instance() { return PerEngine<T>(); }
    static bool IsDestroyed() { return !PerEngineSlot<T>::Exists(); }
};

/// A global that is read and assigned like a T, and returns to its start value when the run ends.
template <class T> class PerRun {
public:
    constexpr PerRun() : PerRun(T{}) {}
    constexpr explicit PerRun(T start) : mStart(start), mValue(std::move(start)) {}
    PerRun(const PerRun&) = delete;

    const T& Get() const { return mValue; }
    operator const T&() const { return mValue; }
    PerRun& operator=(T value) {
        if (!std::exchange(mChanged, true)) {
            Engine::AtShutdown([this] {
                mValue = mStart;
                mChanged = false;
            });
        }
        mValue = std::move(value);
        return *this;
    }
    PerRun& operator+=(const T& step) { return *this = mValue + step; }

private:
    T mStart;
    T mValue;
    bool mChanged = false;
};

} // namespace vx
