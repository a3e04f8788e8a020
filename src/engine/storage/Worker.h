// A thread that does jobs in order, so that the disk never holds up a frame.
#pragma once

#include <functional>
#include <memory>

namespace vx {

class Worker {
public:
    Worker();
    /// Finishes the jobs that are left.
    ~Worker();

    /// The job must not touch the game. An exception that leaves it is logged.
    void Post(std::function<void()> job);
    /// Blocks until every job posted so far is done.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace vx
