// How many cars a piece of road gets, and where.
#include "world/traffic/VehicleManager.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "foundation/config/Layers.h"
#include "foundation/config/Multiplayer.h"
#include "player/GameScenario.h"
#include "world/RaceRules.h"
#include "world/traffic/AIVehicle.h"

namespace vx {
namespace {

constexpr float DensityLength = 400; // The density is the number of cars on this many metres.
constexpr float BackDistanceDivisor = 2.5f;
constexpr int OpeningPieces = 2; // They get half the cars, but close by, so that a race starts in traffic.
constexpr float OpeningDistance = 50;
constexpr float StartLaneClearance = 100; // The player starts in the rightmost lane, which stays empty this far.
constexpr float OnlineFrontShare = 0.25f;
constexpr float OnlineLeftHalfFactor = 8;  // Online, the left half is clear for this much longer after the start.
constexpr int OnlineRightHalfPercent = 65; // Of the race: cars placed further on would not be met before the finish.
constexpr size_t OncomingThinning = 3;     // Of this many slots, one takes no oncoming car.

/// Probes from above, from one length ahead of the slot to three behind it.
bool IsSlotTaken(Vec3 slot, float length) {
    constexpr float Spacing = 3;
    constexpr float Height = 6;
    constexpr float Reach = 20;
    const int probes = int(4 * length / Spacing);
    for (int i = 0; i < probes; ++i) {
        const Vec3 origin = slot + Vec3{0, Height, length - Spacing * float(i)};
        if (Physics::Raycast(origin, -Axis::Up, Reach, Config::Layers::AIVehicleLayerMask())) {
            return true;
        }
    }
    return false;
}

} // namespace

// Fractions round down and up in turn, so that the density holds on average.
int VehicleManager::CountWantedOn(const RoadInfo& info) {
    const float wanted = GameScenario::Instance().TrafficDensity() * info.Length / DensityLength;
    if (std::abs(wanted - std::trunc(wanted)) <= 0.00001f) {
        return int(wanted);
    }
    return int(std::exchange(mRemind, !mRemind) ? std::ceil(wanted) : std::floor(wanted));
}

void VehicleManager::OnRoadCreated(RoadInfo& info) {
    ++mCreatedRoadCount;
    SpawnRequest request{.Count = CountWantedOn(info),
                         .MinDistanceFront = PlaceDistance,
                         .MinDistanceBack = PlaceDistance / BackDistanceDivisor};
    if (mIsMultiplayer) {
        request.MinDistanceFront *= OnlineFrontShare;
    } else {
        if (mCreatedRoadCount <= OpeningPieces) {
            request.Count = (request.Count + 1) / 2;
            request.MinDistanceFront = request.MinDistanceBack = OpeningDistance;
        }
        const float playerZ = mPlayerVehicle->Position().z;
        const float entryAhead = info.NearEnd().z - playerZ;
        request.IgnoreFirstLine =
            (info.Owner().Position().z > playerZ ? entryAhead : -entryAhead) <= StartLaneClearance;
    }
    mVehicleCreationCount = request.Count;
    CreateVehicle(info, request);
}

void VehicleManager::CreateVehicle(RoadInfo& info, int count, bool ignoreFirstLine, LaneSet lanes,
                                   float advanceDeltaTime) {
    CreateVehicle(info, {.Count = count,
                         .IgnoreFirstLine = ignoreFirstLine,
                         .Lanes = lanes,
                         .MinDistanceFront = PlaceDistance,
                         .MinDistanceBack = PlaceDistance / BackDistanceDivisor,
                         .AdvanceDeltaTime = advanceDeltaTime});
}

void VehicleManager::CreateVehicle(RoadInfo& info, const SpawnRequest& request) {
    const std::vector<Vec3> slots = info.GetVehicleCreationPosition(request.IgnoreFirstLine, request.Lanes);
    const float lastOnlineZ = float(Config::Game::Multiplayer::RaceDistance * OnlineRightHalfPercent / 100);
    const bool isTwoWay = RaceRules::IsTwoWay();
    int missing = request.Count;
    for (size_t i = 0; i < slots.size() && missing > 0; ++i) {
        const Vec3 slot = slots[i];
        if (!IsFarEnoughFromPlayer(slot, request)) {
            continue;
        }
        const bool isOncoming = isTwoWay && slot.x < 0;
        const bool isOutOfReach = mIsMultiplayer && slot.x > 0 && slot.z > lastOnlineZ;
        const bool isThinnedOut =
            isOncoming && (slot.z < mPlayerVehicle->Position().z || (!mIsMultiplayer && i % OncomingThinning == 0));
        if (isOutOfReach || isThinnedOut) {
            --missing;
            continue;
        }
        AIVehicle* vehicle = PeekFromPool();
        if (vehicle && (mIsMultiplayer || !IsSlotTaken(slot, vehicle->Length()))) {
            PopFromPool(*vehicle);
            mAIVehcilesOnRoad.emplace_back(vehicle);
            vehicle->EnterRoad(info, slot, isOncoming);
            vehicle->Advance(request.AdvanceDeltaTime);
            --missing;
        }
    }
}

bool VehicleManager::IsFarEnoughFromPlayer(Vec3 slot, const SpawnRequest& request) const {
    const float ahead = slot.z - mPlayerVehicle->Position().z;
    if (ahead <= 0) {
        return -ahead >= request.MinDistanceBack;
    }
    return ahead >= request.MinDistanceFront * (mIsMultiplayer && slot.x < 0 ? OnlineLeftHalfFactor : 1);
}

} // namespace vx
