// The broad phase: for each layer, the enclosures of its colliders in flat arrays. Nearly every box moves in every
// frame, between one ray and the next, so a tree would cost more to keep than this costs to scan.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/OrientedBox.h"
#include "engine/scene/Layers.h"

#include <array>
#include <bit>
#include <vector>

namespace vx {

class ColliderIndex {
public:
    static ColliderIndex& Get();
    static OrientedBox Measure(const BoxCollider& collider);
    static std::vector<Ref<BoxCollider>>& Touching(BoxCollider& collider) { return collider.mTouching; }

    void Insert(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void NoteMoved(BoxCollider& collider);

    /// Calls visit(collider, box) for each collider on the layers whose enclosure meets the region.
    template <class Visitor> void Query(const Bounds& region, LayerMask layers, const Visitor& visit);

private:
    /// Along z, where the road's colliders are spread out, this many are rejected at a time.
    static constexpr size_t Batch = 8;

    struct Item {
        Bounds Enclosure;
        OrientedBox Box;
        BoxCollider* Collider;
    };
    struct Layer {
        std::vector<float> MinZ, MaxZ; ///< Padded to whole batches with ranges that meet nothing.
        std::vector<Item> Items;
        std::vector<BoxCollider*> Stale;

        void Refresh();
        void Place(size_t slot);
    };

    std::array<Layer, Layers::Count> mLayers;
    LayerMask mOccupied = 0;
};

template <class Visitor> void ColliderIndex::Query(const Bounds& region, LayerMask layers, const Visitor& visit) {
    for (layers &= mOccupied; layers != 0; layers &= layers - 1) {
        Layer& layer = mLayers[size_t(std::countr_zero(layers))];
        layer.Refresh();
        for (size_t first = 0; first < layer.Items.size(); first += Batch) {
            int meetings = 0;
            for (size_t i = 0; i < Batch; ++i) {
                meetings += int(layer.MinZ[first + i] <= region.Max.z) & int(layer.MaxZ[first + i] >= region.Min.z);
            }
            for (size_t i = first; meetings > 0 && i < std::min(first + Batch, layer.Items.size()); ++i) {
                const Bounds& box = layer.Items[i].Enclosure;
                if (box.Min.z <= region.Max.z && box.Max.z >= region.Min.z && box.Min.x <= region.Max.x &&
                    box.Max.x >= region.Min.x && box.Min.y <= region.Max.y && box.Max.y >= region.Min.y) {
                    visit(*layer.Items[i].Collider, layer.Items[i].Box);
                }
            }
        }
    }
}

} // namespace vx
