// Three queues that carry callbacks from any thread to the main one, where they run once a frame in order of arrival.
// Only the main thread may make a queue, so other threads must be handed one that exists.
#pragma once

#include "foundation/Singletons.h"

#include <mutex>

namespace vx {

/// The locked list behind all three. The lock is never held while a callback runs, so a callback may post again.
class CallbackQueue {
public:
    /// Dropped when the action is empty or the queue closed; skipped when its owner, if it has one, is gone by then.
    void Post(Action action, Handle owner = {});
    /// Runs what was pending when it began. An exception is reported under the message, and the rest still runs.
    void RunPending(std::string_view exceptionMessage);
    void RemoveOwnedBy(Handle owner);
    void Clear();
    /// For good, and also stops a batch that is running.
    void Close();

private:
    struct QueuedAction {
        Handle Owner;
        Action Run;

        bool IsOrphaned() const { return Owner != Handle{} && !Handles::Resolve(Owner); }
    };

    std::mutex mLock;
    std::vector<QueuedAction> mPending;
    bool mClosed = false;
};

/// Makes itself, outlives scenes, and drops what is pending when the scene is replaced.
class RunOnTheUpdate : public Component {
public:
    /// Null once the queue has been destroyed at the end of the run.
    static RunOnTheUpdate* Instance();

    void Run(const Referent* owner, Action action);
    void Run(Action action) { mQueue.Post(std::move(action)); }
    void CancelAllForOwner(const Referent* owner);

    void OnCreate() override;
    /// What was posted for the scene that has gone would find nothing of it.
    void OnSceneChanged() { mQueue.Clear(); }
    void OnUpdate() override { mQueue.RunPending("[RunOnTheUpdate Exception]"); }
    void OnDestroy() override { mQueue.Close(); }

private:
    CallbackQueue mQueue;
};

/// A base for a component that pumps a queue of its own from its update.
class UpdateDisptacher : public Component {
public:
    void RunOnTheUpdate(Action action) { mQueue.Post(std::move(action)); }
    void TickUpdateDispatcher() { mQueue.RunPending("UpdateDisptacher Exception"); }

    void OnDestroy() override { mQueue.Close(); }

private:
    CallbackQueue mQueue;
};

/// The queue of the game services.
class UpdateDistpatcherManager : public QIVSingleManager<UpdateDistpatcherManager> {
public:
    /// Lets it outlive scenes.
    void Init() { Owner().KeepAcrossScenes(); }
    void RunOnTheUpdate(Action action) { mQueue.Post(std::move(action)); }

    void OnUpdate() override { mQueue.RunPending("[UpdateDistpatcher Exception]"); }
    void OnDestroy() override { mQueue.Close(); }

private:
    CallbackQueue mQueue;
};

} // namespace vx
