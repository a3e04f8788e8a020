/*
 * Holds the enabled colliders, sorted by layer, and measures them lazily. Insert and NoteMoved
 * only put a collider on its layer's stale list; Query calls Refresh before it scans, so it sees
 * the latest poses. A collider's mLayer, mSlot and mIsStale must agree with these lists at all
 * times.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/scene/Object.h"

#include <limits>

namespace vx {

namespace {
// Every comparison with NaN is false, so a padded slot can't count as a meeting.
constexpr float Nowhere = std::numeric_limits<float>::quiet_NaN();
}

ColliderIndex& ColliderIndex::Get() {
    static ColliderIndex index;
    return index;
}

OrientedBox ColliderIndex::Measure(const BoxCollider& collider) {
    const Object& object = collider.Owner();
    OrientedBox box;
    box.Axes = glm::mat3_cast(object.Rotation());
    box.Centre = object.Position() + box.Axes * (collider.Centre() * object.Scale());
    // A mirrored object has a negative scale, but a half size must not be: size 2 at scale -3
    // gives 3.
    box.HalfSize = glm::abs(collider.Size() * object.Scale()) * 0.5f;
    return box;
}

void ColliderIndex::Insert(BoxCollider& collider) {
    collider.mLayer = collider.Owner().Layer();
    Layer& layer = mLayers[size_t(collider.mLayer)];
    // The ranges grow a batch at a time: the ninth collider takes them from 8 slots to 16, so
    // Query can read whole batches without a bounds check.
    if (layer.Items.size() == layer.MinZ.size()) {
        layer.MinZ.resize(layer.Items.size() + Batch, Nowhere);
        layer.MaxZ.resize(layer.Items.size() + Batch, Nowhere);
    }
    collider.mSlot = int(layer.Items.size());
    layer.Items.push_back({.Collider = &collider});
    mOccupied |= Layers::Mask(collider.mLayer);
    NoteMoved(collider);
}

// Fills the gap with the last item, which keeps the array dense but changes the order. If the
// moved item is stale it stays listed, and Refresh finds it by its new slot.
void ColliderIndex::Remove(BoxCollider& collider) {
    Layer& layer = mLayers[size_t(collider.mLayer)];
    if (std::exchange(collider.mIsStale, false)) {
        std::erase(layer.Stale, &collider);
    }
    const auto slot = size_t(collider.mSlot);
    layer.Items[slot] = layer.Items.back();
    layer.Items[slot].Collider->mSlot = collider.mSlot;
    layer.Place(slot);
    layer.Items.pop_back();
    layer.MinZ[layer.Items.size()] = layer.MaxZ[layer.Items.size()] = Nowhere;
    collider.mLayer = -1;
}

void ColliderIndex::NoteMoved(BoxCollider& collider) {
    // The flag keeps a collider from being listed twice, however often it moves between queries.
    if (collider.mLayer >= 0 && !std::exchange(collider.mIsStale, true)) {
        mLayers[size_t(collider.mLayer)].Stale.push_back(&collider);
    }
}

void ColliderIndex::Layer::Refresh() {
    for (BoxCollider* collider : Stale) {
        collider->mIsStale = false;
        Item& item = Items[size_t(collider->mSlot)];
        item.Box = Measure(*collider);
        item.Enclosure = item.Box.Enclosure();
        Place(size_t(collider->mSlot));
    }
    Stale.clear();
}

void ColliderIndex::Layer::Place(size_t slot) {
    MinZ[slot] = Items[slot].Enclosure.Min.z;
    MaxZ[slot] = Items[slot].Enclosure.Max.z;
}

} // namespace vx
