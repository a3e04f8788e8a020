// The traffic's frame, and the look-ups. The pool and the spawning have files of their own.
#include "world/traffic/VehicleManager.h"

#include "contracts/IVehicleControlInterface.h"
#include "contracts/RaceClock.h"
#include "contracts/VehiclePerformanceData.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "foundation/config/Layers.h"
#include "world/ColliderTable.h"
#include "world/RaceRules.h"
#include "world/camera/CameraController.h"
#include "world/traffic/AIVehicle.h"

#include <algorithm>
#include <numeric>

namespace vx {
namespace {

using ECameraMode = CameraController::ECameraMode;

// Filled by RegisterCollider and read by the static look-ups, which have no manager at hand.
// ThePlayer and TheOpponent are kept here for the same reason.
ColliderTable<AIVehicle> AIVehiclesByColliders;
Ref<IVehicleControlInterface> ThePlayer;
Ref<IOpponentVehicle> TheOpponent;

} // namespace

void VehicleManager::OnCreate() {
    using namespace Config::Layers;
    // The front rays of the cars use this mask and their side rays the next one, so barriers are
    // noticed only at the sides.
    VehiclesLayerMask = AIVehicleLayerMask() | PlayerVehicleLayerMask() | OpponentVehicleLayerMask();
    VehiclesAndBarrierrsLayerMask = AIVehicleLayerMask() | PlayerVehicleLayerMask() | RoadBarrierLayerMask();
}

void VehicleManager::Init(Object& playerVehicle, IVehicleControlInterface* playerVehicleInterface,
                          IOpponentVehicle* opponent) {
    // The first call wins: later ones change nothing, not even the player. OnUpdate does no work
    // until this has run.
    if (std::exchange(mInitiated, true)) {
        return;
    }
    mPlayerVehicle = playerVehicle;
    ThePlayer = playerVehicleInterface;
    TheOpponent = opponent;
    mIsMultiplayer = RaceRules::IsOnline();
    mCreatedRoadCount = 0;
}

void VehicleManager::OnUpdate() {
    if (Config::Game::ExternalPause || !mInitiated || !mVehiclesLoaded) {
        return;
    }
    const float deltaTime = RaceClock::DeltaTime;
    RecordFrameTime(deltaTime);
    // The loops below walk this copy, because a car's road check can delete it or create others in
    // the middle of a walk.
    mSnapshot = mAIVehcilesOnRoad;
    if (mPaused) {
        for (const Ref<AIVehicle>& vehicle : mSnapshot) {
            if (vehicle->IsEnabled()) {
                vehicle->PauseTick(Time::RealDelta());
            }
        }
        return;
    }
    // Every car moves before any looks round, so that all of them see the same moment.
    TickVehicles(&AIVehicle::TickMove, deltaTime);
    TickVehicles(&AIVehicle::Tick, deltaTime);
    // Moved on only after both passes, so that the far cars that moved in this frame are the same
    // ones that looked round.
    mVehicleFarTickIndex = (mVehicleFarTickIndex + 1) % FarTickFrames;
    CheckNextVehiclesOnRoad();
}

// Far cars are ticked once in FarTickFrames frames and need the time of all of them. The last
// frame times are kept in a ring and summed; until more frames than that have been recorded, the
// present one is multiplied instead. With four frames of 0.016 s, both ways give 0.064 s.
void VehicleManager::RecordFrameTime(float deltaTime) {
    mDTs[size_t(m4ThTick % FarTickFrames)] = deltaTime;
    const bool isWindowFull = ++m4ThTick > FarTickFrames;
    mDTTimes4 = isWindowFull ? std::accumulate(mDTs.begin(), mDTs.end(), 0.0f) : FarTickFrames * deltaTime;
}

void VehicleManager::TickVehicles(void (AIVehicle::*tick)(float), float deltaTime) {
    for (const Ref<AIVehicle>& entry : mSnapshot) {
        AIVehicle& vehicle = *entry;
        if (!vehicle.IsEnabled()) {
            continue;
        }
        // A near car is ticked in every frame. A far one waits until mVehicleFarTickIndex comes
        // round to its line, and then makes up for the frames between with mDTTimes4.
        if (vehicle.CloseToPlayerVehicle()) {
            // The Doppler shift is worked out from the true frame time, and would warble with the smoothed one.
            const bool isHonkingPast = vehicle.IsInverse() && vehicle.Horn.IsPlaying();
            (vehicle.*tick)(isHonkingPast ? Time::Delta() : deltaTime);
        } else if (vehicle.LineIndex() == mVehicleFarTickIndex) {
            (vehicle.*tick)(mDTTimes4);
        }
    }
}

void VehicleManager::CheckNextVehiclesOnRoad() {
    constexpr size_t ChecksPerFrame = 2;
    // Reaching the end costs a frame without checks: seven cars take four frames, and the fifth
    // only rewinds. The same test catches an index left beyond the end when the list has shrunk.
    if (mVehicleRaycastIndex >= mSnapshot.size()) {
        mVehicleRaycastIndex = 0;
        return;
    }
    const size_t end = std::min(mVehicleRaycastIndex + ChecksPerFrame, mSnapshot.size());
    while (mVehicleRaycastIndex < end) {
        mSnapshot[mVehicleRaycastIndex++]->RaycastOperations();
    }
}

void VehicleManager::ShiftVehicles(float distance) {
    // Goes through the live list and not the snapshot, which dates from the last update and may
    // lack newly created cars.
    for (const Ref<AIVehicle>& vehicle : mAIVehcilesOnRoad) {
        vehicle->Shift(distance);
    }
}

float VehicleManager::AverageSpeedKmh() const {
    constexpr float Slowest = 57;
    const VehiclePerformanceData* player = Config::Game::PlayerVehiclePerformancedata.Get().get();
    // A top speed of 300 and an AccTime of 5 give a pace of 310, hence about 82 km/h on an
    // overtake stage and 91 km/h elsewhere. Without player data the pace is 0, and the clamp
    // answers 57 km/h.
    const float pace = player ? player->TopSpeed + 15 - player->AccTime : 0;
    return RaceRules::IsOvertakeStage() ? Math::Clamp(pace / 3.8f, Slowest, 90.0f)
                                        : Math::Clamp(pace / 3.4f, Slowest, 110.0f);
}

float VehicleManager::ClosePlayerVehicleFront_() const {
    switch (ECameraMode(mCameraMode)) {
    case ECameraMode::Outside: return ClosePlayerVehicleFront;
    case ECameraMode::Inside:
    case ECameraMode::Hood: return ClosePlayerVehicleFrontInCam;
    default: return ClosePlayerVehicleFrontTopCam;
    }
}

// Hood goes with Outside here, whereas for the distance in front it goes with Inside.
float VehicleManager::ClosePlayerVehicleBack_() const {
    switch (ECameraMode(mCameraMode)) {
    case ECameraMode::VirerirAzazo: return ClosePlayerVehicleBackTopCam;
    case ECameraMode::Outside:
    case ECameraMode::Hood: return ClosePlayerVehicleBack;
    case ECameraMode::Inside: return ClosePlayerVehicleBackInCam;
    default: return ClosePlayerVehicleFrontTopCam;
    }
}

Object* VehicleManager::PlayerVehicle() const { return mPlayerVehicle.Get(); }

bool VehicleManager::PlayerVehicleCrahsed() const { return ThePlayer && ThePlayer->Crashed(); }

IVehicleControlInterface* VehicleManager::PlayerVehicleInterface() { return ThePlayer.Get(); }

IOpponentVehicle* VehicleManager::OpponontVehicleController() { return TheOpponent.Get(); }

void VehicleManager::RegisterCollider(const BoxCollider& collider, AIVehicle& vehicle) {
    // A car is known to the look-ups below only through the colliders registered here; a hit on
    // any other collider does not lead to it.
    AIVehiclesByColliders.Add(collider, vehicle);
}

AIVehicle* VehicleManager::GetAIVehicleByCollider(const BoxCollider* collider) {
    return AIVehiclesByColliders.Find(collider);
}

// In m/s and along the vehicle's own way, without regard to the direction on the road;
// FrontObsticleData adds the signs. Whatever is neither a traffic car nor the player counts as
// standing still.
float VehicleManager::GetVehicleSpeedByCollider(const BoxCollider* collider) {
    if (const AIVehicle* vehicle = GetAIVehicleByCollider(collider)) {
        return vehicle->CurrentSpeed();
    }
    const bool isPlayer = collider && collider->Owner().Layer() == Config::Layers::PlayerVehicleLayer();
    return isPlayer && ThePlayer ? ThePlayer->GetSpeedMs() : 0;
}

Vec3 VehicleManager::GetVehicleVelocityByCollider(const BoxCollider* collider) {
    const AIVehicle* vehicle = GetAIVehicleByCollider(collider);
    // Unlike the speed above, this covers traffic cars alone: the player's collider gives a zero
    // vector too.
    return vehicle ? vehicle->CurrentVelocity() : Vec3{0};
}

} // namespace vx
