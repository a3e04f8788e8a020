// The pool of traffic cars: loading it, and taking cars from it and back.
#include "world/traffic/VehicleManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "foundation/AddressebleAssetManager.h"
#include "foundation/ObviousRandom.h"
#include "world/RaceRules.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/TrafficCatalogue.h"

#include <algorithm>

namespace vx {
namespace {

// A new car stands here while AddToPool sets it up; PushToPool then deactivates it and moves it to
// its parent's origin.
constexpr Vec3 PoolPosition{0, 100000, 0};
// How much wider than the body the boxes are that count a close pass, in metres. Oncoming cars are passed at the tail.
constexpr float FrontOvertakeMargin = 1.5f;
constexpr float BackOvertakeMargin = 2;

BoxCollider* BoxOn(const Ref<Object>& object) { return object ? object->Get<BoxCollider>() : nullptr; }

} // namespace

void VehicleManager::LoadAIVehicles(Action done) { LoadBatch(0, std::move(done)); }

// Loads one batch, and the callback asks for the next, so the batches arrive in catalogue order.
// An index equal to the catalogue's size ends the chain, at once for an empty catalogue. If the
// manager is gone when a batch arrives, its instances are destroyed and the chain stops without
// calling done.
void VehicleManager::LoadBatch(size_t index, Action done) {
    const std::vector<TrafficBatch> batches = LoadTrafficCatalogue();
    if (index == batches.size()) {
        mVehiclesLoaded = true;
        if (done) {
            done();
        }
        return;
    }
    const TrafficBatch& batch = batches[index];
    AddressebleAssetManager::Instance().LoadItems(
        batch.Addresses, RaceRules::IsOnline() ? batch.OnlineCopies : batch.Copies,
        [self = Ref<VehicleManager>(this), index, done = std::move(done)](const std::vector<Object*>& instances) {
            for (Object* instance : instances) {
                if (self) {
                    self->AddToPool(*instance);
                } else {
                    instance->Destroy();
                }
            }
            if (self) {
                self->LoadBatch(index + 1, done);
            }
        });
}

void VehicleManager::AddToPool(Object& instance) {
    instance.SetPosition(PoolPosition);
    instance.SetRotation(NoRotation);
    AIVehicle& vehicle = *instance.Get<AIVehicle>();
    // The id is the car's index in mVehicles, so it must be taken before the car is added: the
    // first gets 0, the second 1. PeekFromPool relies on this match.
    vehicle.Init(*this, LoadedCount());
    mVehicles.emplace_back(vehicle);

    const BoxCollider* body = BoxOn(vehicle.ColliderTransform);
    if (!body) {
        body = instance.GetInChildren<BoxCollider>();
    }
    if (body) {
        RegisterCollider(*body, vehicle);
    }
    // A body 2 m wide gets boxes 3.5 m wide in front and 4 m at the back, as high as the body and
    // 1 m deep. Without a body, a box keeps its own size but is still registered.
    const auto addOvertakeBox = [&](BoxCollider* box, float margin) {
        if (box && body) {
            box->SetSize({body->Size().x + margin, body->Size().y, 1});
        }
        if (box) {
            RegisterCollider(*box, vehicle);
        }
    };
    addOvertakeBox(BoxOn(vehicle.FrontOvertakeColliderTransform), FrontOvertakeMargin);
    addOvertakeBox(BoxOn(vehicle.BackOvertakeColliderTransform), BackOvertakeMargin);
    PushToPool(vehicle);
}

void VehicleManager::UnLoadAIVehicles() {
    for (const Ref<AIVehicle>& vehicle : mVehicles) {
        if (vehicle) {
            AddressebleAssetManager::Instance().EreaseItem(vehicle->Owner());
        }
    }
    mVehicles.clear();
    mAIVehcilesInPool.clear();
    mAIVehcilesOnRoad.clear();
    mVehiclesLoaded = false;
}

bool VehicleManager::IsParked(int id) const {
    return std::ranges::find(mAIVehcilesInPool, id) != mAIVehcilesInPool.end();
}

// Only looks: the car stays parked until PopFromPool, so a caller may turn it down and has nothing
// to undo.
AIVehicle* VehicleManager::PeekFromPool() const {
    if (!mIsMultiplayer) {
        return ParkedCount() == 0 ? nullptr
                                  : mVehicles[size_t(mAIVehcilesInPool[size_t(Random::Range(0, ParkedCount()))])].Get();
    }
    // Online, the draw runs over every loaded car, so its range does not depend on which are
    // parked, and the search then walks on to the next parked one. With 10 loaded, a draw of 8,
    // and 8 and 9 on the road, the walk wraps round and tries 0.
    const int first = ObviousRandomVehicleID::Range(0, LoadedCount());
    for (int step = 0; step < LoadedCount(); ++step) {
        if (const int id = (first + step) % LoadedCount(); IsParked(id)) {
            return mVehicles[size_t(id)].Get();
        }
    }
    return nullptr;
}

// Until the caller adds the car to mAIVehcilesOnRoad, it is in neither list.
void VehicleManager::PopFromPool(AIVehicle& vehicle) {
    std::erase(mAIVehcilesInPool, vehicle.ID());
    vehicle.Owner().SetActive(true);
}

void VehicleManager::PushToPool(AIVehicle& vehicle) {
    // An id may stand in the pool only once: a second entry would make ParkedCount too high and
    // double the car's chance in the offline draw.
    if (IsParked(vehicle.ID())) {
        Log::Error("Error PushToPool");
        return;
    }
    mAIVehcilesInPool.push_back(vehicle.ID());
    Object& object = vehicle.Owner();
    object.SetActive(false);
    object.SetLocalPosition(Vec3{0});
    object.SetLocalRotation(NoRotation);
}

// The car stays loaded and can be spawned again. For one that is already parked, the erase finds
// nothing and PushToPool logs the error.
void VehicleManager::DeleteVehicle(AIVehicle& vehicle) {
    std::erase(mAIVehcilesOnRoad, &vehicle);
    PushToPool(vehicle);
}

void VehicleManager::DeleteVehicles(Vec3 referencePosition, const std::vector<int>& lines, int forwardDistance,
                                    int backwardDistance) {
    // Walks a copy, because DeleteVehicle erases from the list itself. Both limits are exclusive:
    // at z 100, with 20 behind and 50 ahead, cars with 80 < z < 150 go.
    for (const Ref<AIVehicle>& vehicle : std::vector(mAIVehcilesOnRoad)) {
        const float z = vehicle->Owner().Position().z;
        const bool isInWindow =
            z > referencePosition.z - float(backwardDistance) && z < referencePosition.z + float(forwardDistance);
        if (isInWindow && std::ranges::find(lines, vehicle->LineIndex()) != lines.end()) {
            DeleteVehicle(*vehicle);
        }
    }
}

} // namespace vx
