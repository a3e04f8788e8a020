// Makes and releases cars by their asset address (the name of their template). Every answer comes on a later frame.
#pragma once

#include "engine/scene/Object.h"
#include "foundation/Singletons.h"

#include <deque>

namespace vx {

class AddressebleAssetManager : public QIVSingleManager<AddressebleAssetManager> {
public:
    static constexpr int MaxRetries = 1;

    /// Null on failure.
    using ItemCallback = std::function<void(Object*)>;
    /// Holds those that could be made.
    using ItemsCallback = std::function<void(const std::vector<Object*>&)>;

    /// Requests are served one at a time, in order; one that fails is tried once more, after the others.
    void LoadItem(std::string address, Vec3 position, Vec3 eulerRotation, ItemCallback onComplete);
    /// Makes `count` copies of each address at once, at the origin.
    void LoadItems(std::vector<std::string> addresses, int count, ItemsCallback onComplete);
    /// The same, one copy a frame.
    void LoadItemsOneByOne(std::vector<std::string> addresses, int count, ItemsCallback onComplete);
    void EreaseItem(Ref<Object> instance);

    /// The single requests that wait or are being served.
    int PendingLoadCount() const { return int(mLoadQueue.size()) + (mIsLoadingProcess ? 1 : 0); }
    bool IsLoading() const { return mIsLoadingProcess; }

    void OnCreate() override { Owner().KeepAcrossScenes(); }

private:
    struct LoadRequest {
        std::string Address;
        Vec3 Position;
        Quat Rotation;
        ItemCallback OnComplete;
        int Retries = 0;
    };

    void Post(Action step);
    void Enqueue(LoadRequest request);
    Routine ServeQueue();
    Routine ServeBatch(std::vector<std::string> addresses, int count, ItemsCallback onComplete, bool oneByOne);
    /// On a later frame, from the main-thread queue, and guarded; nothing for no callback.
    void SafeCallback(ItemCallback callback, Ref<Object> item);
    void SafeCallback(ItemsCallback callback, std::vector<Ref<Object>> items);

    std::deque<LoadRequest> mLoadQueue;
    bool mIsLoadingProcess = false;
};

} // namespace vx
