// Finds the component that a collider stands for, as after a ray has hit it.
#pragma once

#include "engine/physics/BoxCollider.h"

#include <unordered_map>

namespace vx {

template <class T> class ColliderTable {
public:
    void Add(const BoxCollider& collider, T& owner) {
        // Sweeping only when the table has doubled keeps filling it linear.
        if (mOwners.size() >= mSweepAt) {
            std::erase_if(mOwners, [](const auto& entry) { return !entry.second; });
            mSweepAt = 2 * mOwners.size() + 1;
        }
        mOwners[collider.Id()] = owner;
    }
    /// Null for no collider, an unknown one, or one whose component has been destroyed.
    T* Find(const BoxCollider* collider) const {
        const auto entry = collider ? mOwners.find(collider->Id()) : mOwners.end();
        return entry == mOwners.end() ? nullptr : entry->second.Get();
    }

private:
    std::unordered_map<int, Ref<T>> mOwners;
    size_t mSweepAt = 0;
};

} // namespace vx
