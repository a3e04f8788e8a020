// Global state that lasts for one run of the engine, so that the game can start afresh inside one process.
#pragma once

#include <functional>
#include <utility>

namespace vx {

/// Runs when the engine shuts down, after its objects are gone.
void AtEndOfRun(std::function<void()> action);

/// A plain object, made on first use. Derive from it, or use `QIVSingletone<State>::Instance()` for a file's own state.
template <class T> class QIVSingletone {
public:
    static T& Instance() {
        if (!sInstance) {
            sInstance = new T();
            AtEndOfRun([] { delete std::exchange(sInstance, nullptr); });
        }
        return *sInstance;
    }
    static bool IsDestroyed() { return sInstance == nullptr; }

private:
    static inline T* sInstance = nullptr;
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
            AtEndOfRun([this] {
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
