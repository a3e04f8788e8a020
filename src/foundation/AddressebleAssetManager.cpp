/*
 * Turns load and release calls into steps on the main-thread queue, where templates are
 * instantiated and marked. Single requests go through Post and Enqueue into one queue that a
 * single ServeQueue routine empties; a batch gets a ServeBatch routine of its own, so the two
 * kinds can overlap. Both make objects with Instantiate, which turns exceptions into an Outcome,
 * and both answer through SafeCallback, which posts again. Only Enqueue and ServeQueue change
 * mLoadQueue and mIsLoadingProcess.
 */
#include "foundation/AddressebleAssetManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/QIVUtils.h"
#include "foundation/scheduling/MainThreadQueues.h"
#include "foundation/scheduling/SafeExecutor.h"

namespace vx {

namespace {

using LogLevel = QIVAnalytics::LogLevel;

/// Marks the root of what this manager made.
class AssetInstance : public Component {};

// A null Instance is what marks a failure; Failure only says why.
struct Outcome {
    Ref<Object> Instance;
    std::string Failure;
};

Outcome Instantiate(const std::string& address, Vec3 position, Quat rotation) {
    // A std::exception, from the template or from adding the mark, becomes a Failure, so that one
    // bad address does not end the routine that serves the others.
    try {
        Object& instance = Templates::Instantiate(address, position, rotation);
        instance.Add<AssetInstance>();
        return {.Instance = instance};
    } catch (const std::exception& exception) {
        return {.Failure = exception.what()};
    }
}

// The log line is an error whatever the level, which grades only the analytics event.
void Report(const std::string& message, LogLevel level) {
    Log::Write(Log::Level::eError, message);
    QIVAnalytics::Instance().NewErrorEvent(message, level);
}

} // namespace

void AddressebleAssetManager::LoadItem(std::string address, Vec3 position, Vec3 eulerRotation,
                                       ItemCallback onComplete) {
    const LoadRequest request{std::move(address), position, Math::FromEuler(eulerRotation), std::move(onComplete)};
    Post([this, request] { Enqueue(request); });
}

void AddressebleAssetManager::LoadItems(std::vector<std::string> addresses, int count, ItemsCallback onComplete) {
    // The step keeps copies of the arguments, since it runs after the caller's own may be gone.
    Post([=, this] { StartRoutine(ServeBatch(addresses, count, onComplete, false)); });
}

void AddressebleAssetManager::LoadItemsOneByOne(std::vector<std::string> addresses, int count,
                                                ItemsCallback onComplete) {
    Post([=, this] { StartRoutine(ServeBatch(addresses, count, onComplete, true)); });
}

void AddressebleAssetManager::EreaseItem(Ref<Object> instance) {
    Post([instance] {
        // The object may have gone between the call and this step.
        if (!instance) {
            return;
        }
        // An object without the mark was not made here: that is reported, but it is destroyed all
        // the same.
        if (!instance->Get<AssetInstance>()) {
            Report("[AddressebleAssetManager] Object destroyed manually because ReleaseInstance failed: " +
                       instance->Name(),
                   LogLevel::Error);
        }
        instance->Destroy();
    });
}

void AddressebleAssetManager::Post(Action step) {
    // Without a queue the step is dropped, and with it any callback it would have led to.
    if (RunOnTheUpdate* queue = RunOnTheUpdate::Instance()) {
        queue->Run(this, std::move(step));
    }
}

void AddressebleAssetManager::Enqueue(LoadRequest request) {
    mLoadQueue.push_back(std::move(request));
    // The flag is set before the routine starts, so later requests only join the queue and no
    // second routine serves it.
    if (!std::exchange(mIsLoadingProcess, true)) {
        StartRoutine(ServeQueue());
    }
}

Routine AddressebleAssetManager::ServeQueue() {
    while (!mLoadQueue.empty()) {
        // Taken out before the wait, as the queue may grow while the routine is suspended.
        LoadRequest request = std::move(mLoadQueue.front());
        mLoadQueue.pop_front();
        co_await NextFrame{};

        const Outcome outcome = Instantiate(request.Address, request.Position, request.Rotation);
        // With MaxRetries at 1, a first failure finds Retries at 0, raises it to 1 and goes to the
        // back of the queue without an answer; a second finds 1 and falls through to the report
        // and a null answer.
        if (!outcome.Instance && request.Retries++ < MaxRetries) {
            QIVAnalytics::Instance().NewErrorEvent(
                fmt::format("[AddressebleAssetManager] Retry {} for {}", request.Retries, request.Address),
                LogLevel::Warning);
            mLoadQueue.push_back(std::move(request));
            continue;
        }
        if (!outcome.Instance) {
            Report(fmt::format("[AddressebleAssetManager] Failed to instantiate {} (status=Failed, exception={})",
                               request.Address, outcome.Failure),
                   LogLevel::Critical);
        }
        SafeCallback(std::move(request.OnComplete), outcome.Instance);
        co_await NextFrame{};
    }
    // Nothing suspends between the empty test and this line, so a request either is seen by the
    // loop or finds the flag down and starts a new routine.
    mIsLoadingProcess = false;
}

// The parameters are values because the routine outlives the step that starts it.
Routine AddressebleAssetManager::ServeBatch(std::vector<std::string> addresses, int count, ItemsCallback onComplete,
                                            bool oneByOne) {
    co_await NextFrame{};
    std::vector<Ref<Object>> items;
    for (const std::string& address : addresses) {
        for (int copy = 0; copy < count; ++copy) {
            // A failed copy is reported and left out, with no retry. The callback still comes,
            // with an empty list if nothing was made.
            const Outcome outcome = Instantiate(address, Vec3{0}, NoRotation);
            if (outcome.Instance) {
                items.push_back(outcome.Instance);
            } else {
                Report(fmt::format("[AAM] Failed to load {}: {}", address, outcome.Failure),
                       oneByOne ? LogLevel::Warning : LogLevel::Error);
            }
            if (oneByOne) {
                co_await NextFrame{};
            }
        }
    }
    SafeCallback(std::move(onComplete), std::move(items));
}

void AddressebleAssetManager::SafeCallback(ItemCallback callback, Ref<Object> item) {
    if (callback) {
        Post([callback = std::move(callback), item] {
            SafeExecutor::Guard(
                "[AAM] onComplete(Object) exception", [&] { callback(item.Get()); }, LogLevel::Error);
        });
    }
}

void AddressebleAssetManager::SafeCallback(ItemsCallback callback, std::vector<Ref<Object>> items) {
    if (callback) {
        Post([callback = std::move(callback), items = std::move(items)] {
            std::vector<Object*> living;
            for (const Ref<Object>& item : items) {
                // Checked again here, since an item may have been destroyed while the step waited.
                if (item) {
                    living.push_back(item.Get());
                }
            }
            SafeExecutor::Guard(
                "[AAM] onComplete(List<Object>) exception", [&] { callback(living); }, LogLevel::Error);
        });
    }
}

} // namespace vx
