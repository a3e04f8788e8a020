/*
 * Runs posted jobs one after another on a thread of its own. Post, Run and Finish share the queue
 * under one lock and one condition variable, and the lock is let go while a job runs, so posting
 * does not wait for the job.
 */
#include "engine/storage/Worker.h"

#include "engine/core/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vx {

struct Worker::State {
    std::mutex Lock;
    std::condition_variable Changed;
    std::deque<std::function<void()>> Jobs; ///< The one that is running stays at the front.
    bool IsClosing = false;
    std::thread Thread;

    void Run() {
        std::unique_lock lock(Lock);
        while (true) {
            Changed.wait(lock, [this] { return IsClosing || !Jobs.empty(); });
            // The queue is tested rather than IsClosing, so closing still runs what is left.
            if (Jobs.empty()) {
                return;
            }
            // The reference stays good without the lock: push_back on a deque leaves references to
            // its items valid.
            const std::function<void()>& job = Jobs.front();
            lock.unlock();
            try {
                job();
            } catch (const std::exception& exception) {
                Log::Exception("a background job", exception);
            }
            lock.lock();
            // Removed after it has run, so an empty queue tells Finish that no job is under way.
            Jobs.pop_front();
            Changed.notify_all();
        }
    }
};

Worker::Worker() : mState(std::make_unique<State>()) { mState->Thread = std::thread(&State::Run, mState.get()); }

Worker::~Worker() {
    {
        const std::scoped_lock lock(mState->Lock);
        mState->IsClosing = true;
    }
    mState->Changed.notify_all();
    mState->Thread.join();
}

void Worker::Post(std::function<void()> job) {
    const std::scoped_lock lock(mState->Lock);
    mState->Jobs.push_back(std::move(job));
    mState->Changed.notify_all();
}

void Worker::Finish() {
    std::unique_lock lock(mState->Lock);
    mState->Changed.wait(lock, [this] { return mState->Jobs.empty(); });
}

} // namespace vx
