// State that a handle shares with its routine, so that either may outlive the other.
#pragma once

#include <memory>

namespace vx {

/// A move hands the task over. A copy is idle, so that a cloned component does not steer its original's tasks.
template <class State> class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) {}
    TaskState(TaskState&&) noexcept = default;
    TaskState& operator=(const TaskState&) = delete;
    TaskState& operator=(TaskState&&) noexcept = default;
    ~TaskState() = default;

    const std::shared_ptr<State>& Share() const {
        if (!mState) {
            mState = std::make_shared<State>();
        }
        return mState;
    }
    State* operator->() const { return Share().get(); }

private:
    mutable std::shared_ptr<State> mState;
};

} // namespace vx
