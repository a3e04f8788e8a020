/*
 * Lends ad boards to traffic cars and takes them back. A spawner borrows shortly after it is
 * enabled and returns its board when disabled, while the collection parks waiting boards under its
 * own object, sorted by type.
 */
#include "services/ads/ingame/AdBoards.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "world/traffic/AIVehicle.h"

namespace vx {
namespace {

constexpr float ReturnSeconds = 0.01f;
constexpr float BorrowSeconds = 0.1f; ///< By then the car knows which way it drives.
constexpr Vec3 OutOfSight{0, 3000, 0};

void Mount(const QIVAdvertyItem& board, Object& parent, Vec3 position) {
    board.Owner().SetParent(&parent);
    board.Owner().SetLocalPosition(position);
    board.Owner().SetLocalRotation(NoRotation);
}

} // namespace

bool QIVAdvertyItemCollection::HasItem(int type) const {
    const auto found = ItemCollectionByType.find(type);
    return found != ItemCollectionByType.end() && found->second.Count() > 0;
}

QIVAdvertyItem* QIVAdvertyItemCollection::GetItem(int type) {
    // HasItem goes first so that an unknown type adds no empty entry to the map and Pop_back never
    // meets an empty queue.
    return HasItem(type) ? ItemCollectionByType[type].Pop_back().Get() : nullptr;
}

void QIVAdvertyItemCollection::SetItem(Ref<QIVAdvertyItem> item, bool start) {
    DelayedInvoke(this, start ? 0 : ReturnSeconds, [this, item] {
        // The board may have been destroyed during the delay.
        if (item) {
            Mount(*item, Owner(), Vec3{0});
            ItemCollectionByType[item->Type].Push_front(item);
        }
    });
}

void QIVAdvertyInPlayUnitSpawner::OnCreate() { mAIVehicle = Owner().Root().GetInChildren<AIVehicle>(); }

void QIVAdvertyInPlayUnitSpawner::OnEnable() {
    DelayedInvoke(this, BorrowSeconds, [this] { Borrow(); });
}

void QIVAdvertyInPlayUnitSpawner::Borrow() {
    // A second call while a board is held must stop here, or the first board would be overwritten
    // and never returned.
    if (mItem || (mAIVehicle && mAIVehicle->IsInverse())) {
        return;
    }
    mItem = QIVAdvertyItemCollection::Instance().GetItem(Type);
    if (mItem) {
        // A board without an ad is still borrowed, but hangs 3000 units up.
        Mount(*mItem, Owner(), mItem->HasAd ? Vec3{0} : OutOfSight);
    }
}

void QIVAdvertyInPlayUnitSpawner::OnDisable() {
    if (mItem && !QIVAdvertyItemCollection::IsDestroyed()) {
        // Emptying mItem lets the next OnEnable borrow again.
        QIVAdvertyItemCollection::Instance().SetItem(std::exchange(mItem, nullptr), false);
    }
}

void QIVAdvertyMeshDisable::OnFirstFrame() {
    if (auto* renderer = Owner().Get<MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
}

} // namespace vx
