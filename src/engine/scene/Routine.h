// Routines: coroutines that a component starts, the engine resumes once a frame, and that end with their owner.
//
//     Routine Blinker::Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             Toggle();
//             co_await RealSeconds{0.4f};
//         }
//     }
//     StartRoutine(Blink(3));
//
// Write them as member or free functions with parameters by value: a lambda's captures die at its first pause.
// To wait for a condition, loop over `co_await NextFrame{}`. A routine may `co_await` another.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace vx {

struct NextFrame {};
/// Waits in game time.
struct Seconds {
    float Value;
};
/// Waits in real time, so it goes on while the game is paused.
struct RealSeconds {
    float Value;
};

/// Names a started routine; the default names none.
struct RoutineId {
    uint64_t Value = 0;

    explicit operator bool() const { return Value != 0; }
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs to the next pause, if the wait is over. False once the routine has ended.
    bool Step();
    /// Throws the exception that ended it, if one did.
    void RethrowFailure() const;

private:
    explicit Routine(Coroutine coroutine) : mCoroutine(coroutine) {}

    Coroutine mCoroutine;
};

// NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
struct Routine::promise_type {
    struct Nested {
        promise_type& Outer;
        Routine Inner;

        bool await_ready() { return !Inner.Step(); }
        void await_suspend(Coroutine) { Outer.Awaited = &Inner; }
        void await_resume() const { Inner.RethrowFailure(); }
    };

    double SecondsLeft = 0;
    bool InRealTime = false;
    Routine* Awaited = nullptr;
    std::exception_ptr Failure;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return Wait(0, false); }
    std::suspend_always await_transform(Seconds wait) { return Wait(wait.Value, false); }
    std::suspend_always await_transform(RealSeconds wait) { return Wait(wait.Value, true); }
    Nested await_transform(Routine&& inner) { return {*this, std::move(inner)}; }

    std::suspend_always Wait(float seconds, bool inRealTime) {
        SecondsLeft = seconds;
        InRealTime = inRealTime;
        return {};
    }
};
// NOLINTEND(readability-identifier-naming)

} // namespace vx
