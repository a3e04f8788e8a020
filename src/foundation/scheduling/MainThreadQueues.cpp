/*
 * Carries callbacks from any thread to the one that runs the queue. Post adds under a lock and
 * RunPending takes the whole list and runs it, skipping entries whose owner is gone.
 * RunOnTheUpdate puts one such queue behind a component that is found or created on first use.
 */
#include "foundation/scheduling/MainThreadQueues.h"

#include "foundation/scheduling/SafeExecutor.h"

namespace vx {

void CallbackQueue::Post(Action action, Handle owner) {
    const std::scoped_lock lock(mLock);
    if (action && !mClosed) {
        mPending.push_back({owner, std::move(action)});
    }
}

void CallbackQueue::RunPending(std::string_view exceptionMessage) {
    std::vector<QueuedAction> batch;
    {
        const std::scoped_lock lock(mLock);
        // Taking the list and running it unlocked lets an action post without a deadlock; what it
        // posts waits for the next pass.
        batch.swap(mPending);
    }
    for (const QueuedAction& entry : batch) {
        // Only this thread closes the queue, so the flag needs no lock here.
        if (!mClosed && !entry.IsOrphaned()) {
            SafeExecutor::Guard(exceptionMessage, entry.Run);
        }
    }
}

void CallbackQueue::RemoveOwnedBy(Handle owner) {
    const std::scoped_lock lock(mLock);
    // Drops other owners' orphans on the way. Entries that RunPending has already taken are out of
    // reach here.
    std::erase_if(mPending, [owner](const QueuedAction& entry) { return entry.Owner == owner || entry.IsOrphaned(); });
}

void CallbackQueue::Clear() {
    const std::scoped_lock lock(mLock);
    mPending.clear();
}

// Unlike Clear, also makes Post drop what comes later, and ends a batch under way before its next
// entry.
void CallbackQueue::Close() {
    const std::scoped_lock lock(mLock);
    mClosed = true;
    mPending.clear();
}

RunOnTheUpdate* RunOnTheUpdate::Instance() {
    static Ref<RunOnTheUpdate> instance;
    static PerRun<bool> created;
    if (!created) {
        // Set before the search, so one run makes at most one object, even if creating it leads
        // back here.
        created = true;
        instance = Scenes::FindComponent<RunOnTheUpdate>();
        if (!instance) {
            instance = Object::Create("RunOnTheUpdate").Add<RunOnTheUpdate>();
            instance->Owner().KeepAcrossScenes();
        }
    }
    return instance.Get();
}

void RunOnTheUpdate::Run(const Referent* owner, Action action) {
    if (owner) {
        mQueue.Post(std::move(action), owner->GetHandle());
    }
}

void RunOnTheUpdate::CancelAllForOwner(const Referent* owner) {
    if (owner) {
        mQueue.RemoveOwnedBy(owner->GetHandle());
    }
}

void RunOnTheUpdate::OnCreate() {
    Scenes::OnActiveSceneChanged().Subscribe(this, [this] { OnSceneChanged(); });
}

} // namespace vx
