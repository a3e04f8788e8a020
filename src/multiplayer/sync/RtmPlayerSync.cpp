/*
 * Reports the local car's state and moves the remote car by the states received. The first update
 * finds the components beside it and fixes the role: a local car starts the sending routine, a
 * remote one is followed from the next update on. An accepted report gives the motion a new target
 * and the pivots new end rotations, and Follow then blends towards them frame by frame. Until
 * StartSync the motion advances without being shown. After it, the car stands at the smoothed
 * place less the sync offset and the push, so code that reads its place back has to add both
 * again.
 */
#include "multiplayer/sync/RtmPlayerSync.h"

#include "contracts/IVehicleControlInterface.h"
#include "contracts/RaceClock.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "foundation/config/Multiplayer.h"
#include "foundation/timers/GameSpeed.h"
#include "multiplayer/NetworkUtils.h"
#include "multiplayer/sync/CarEntity.h"
#include "multiplayer/sync/RtmView.h"
#include "vehicle/opponent/OpponentVehicleController.h"
#include "world/traffic/VehicleManager.h"

namespace vx {
namespace {

using RtmMessages::PlayerState;

constexpr float SendSeconds = 0.1f;
constexpr float SmallestChange = 0.1f;
constexpr float LargestValue = 1e6f; ///< Far beyond any race, and far from overflowing the smoothing.
// Serves both IsPlausible and IsStatesEqual: a field added here is range-checked and can also
// cause a message. LateralSpeedMs is only range-checked, apart from this table.
constexpr float PlayerState::*Compared[] = {&PlayerState::PositionX,
                                            &PlayerState::LateralPositionY,
                                            &PlayerState::PositionZ,
                                            &PlayerState::LongitudalRotationX,
                                            &PlayerState::SteeringRotationY,
                                            &PlayerState::LateralRotationZ,
                                            &PlayerState::SpeedMs};

/// The simulated opponent's flags, each from that many seconds into its race.
constexpr std::pair<float, uint8_t> SimulatedFlags[] = {{70, 0},    {65, 1}, {55, 0}, {50, 1},    {40, 0},  {35, 1},
                                                        {30, 0x20}, {20, 1}, {15, 0}, {10, 0x0E}, {5, 0x10}};

/// A paused race still has to report, or the opponent would never see this car's nitro before the start.
bool IsGameTimeRunning() { return !GameSpeed::IsHeld(); }

// NaN and infinity fail the comparison too, so neither gets into the smoothing.
bool IsPlausible(const PlayerState& state) {
    const auto inRange = [&](float PlayerState::*field) { return std::abs(state.*field) < LargestValue; };
    return std::ranges::all_of(Compared, inRange) && inRange(&PlayerState::LateralSpeedMs);
}

// A quaternion and its negative are the same rotation, so turning the end round when the dot
// product is negative takes the shorter way. The blend has to be normalised: halfway between
// rotations 90 degrees apart its length is only about 0.92.
Quat NormalisedLerp(Quat from, Quat to, float t) {
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

} // namespace

void RtmPlayerSync::OnUpdate() {
    if (!mEntity) {
        Initialize();
    } else if (!mEntity->IsLocal()) {
        Follow(RaceClock::DeltaTime);
    }
}

// Runs in the first update, so the CarEntity must know by then whether it is local: that decides
// whose rotation points are taken and which routine starts.
void RtmPlayerSync::Initialize() {
    mEntity = Owner().Get<CarEntity>();
    mView = Owner().Get<RtmView>();
    mMotion = RemoteMotion(Owner().LocalPosition());
    // The order has to match ePitch, eYaw and eRoll, which index this array and also the x, y and
    // z of the Euler angles.
    mPivots = {
        {{mEntity->LongitudalRotationPoint()}, {mEntity->SteeringRotationPoint()}, {mEntity->LateralRotationPoint()}}};
    // Both ends start at the present rotation, so blending before any report leaves the body as it
    // is.
    for (Pivot& pivot : mPivots) {
        pivot.From = pivot.To = pivot.Point ? pivot.Point->LocalRotation() : NoRotation;
    }
    mView->MessageIncomeEvent.Subscribe(this, [this](bool, const std::string&, const RtmMessages::Message& message) {
        if (const auto* state = std::get_if<PlayerState>(&message)) {
            DeserializeState(*state);
        }
    });
    if (mEntity->IsLocal()) {
        StartRoutine(SendStates());
        return;
    }
    NetworkUtils::PlaceOpponentCar(Owner().LocalPosition().z);
    if (Config::Game::Multiplayer::SimulationEnabled()) {
        StartRoutine(SimulateOpponent());
    }
}

void RtmPlayerSync::StartSync(float offset) {
    // From now on the car is shown that far behind its smoothed reports: the offset that the car measured while it
    // rolled to the start, smoothed so that the last report before the start does not shift it for the whole race.
    // It goes on from where and as fast as it rolled, and closes what that smoothing left as a car would. Later
    // starts, after a pause, keep it, as the car no longer rolls by itself.
    if (std::exchange(mStartSync, true)) {
        return;
    }
    mSyncOffset = offset;
    if (const OpponentVehicleController* car = mEntity ? mEntity->OpponentVehicle() : nullptr) {
        // Adds what Follow takes off, so that the car does not jump: at z 20 with an offset of 3
        // the smoothing goes on from 23, and 23 - 3 is 20 again.
        mMotion.HandOver(Owner().LocalPosition().z + mMotion.CollisionOffset().z + offset, car->GetSpeedMs());
    }
}

Routine RtmPlayerSync::SendStates() {
    for (PlayerState lastSent;;) {
        // Frame by frame, as a wait in game time that a pause caught would last for hours.
        for (float waited = 0; waited < SendSeconds;
             waited += IsGameTimeRunning() ? Time::Delta() : Time::RealDelta()) {
            co_await NextFrame{};
        }
        // Compared with the last state sent, not the last one sampled, so slow drift adds up: at
        // 0.04 m a sample, the third sample is 0.12 m away and goes out.
        if (const PlayerState state = SerializeState(); !IsStatesEqual(state, lastSent)) {
            mView->Serialize(state);
            lastSent = state;
        }
    }
}

// Feeds made-up reports to the remote car at uneven intervals of about 0.07 to 0.4 seconds while
// game time runs, and holds it at the waiting place while it does not.
Routine RtmPlayerSync::SimulateOpponent() {
    constexpr float Acceleration = 0.03f, StartSpeed = 20.111f, WaitingZ = -2;
    PlayerState state{.PositionX = Config::Game::Lines[2]};
    for (float raceTime = 0, speed = StartSpeed;;) {
        if (IsGameTimeRunning()) {
            const double before = Time::Now();
            co_await Seconds{SendSeconds + Random::Range(-0.03f, 0.3f)};
            // The wait ends on a frame, later than asked for, so the distance is worked out from
            // the time that really passed.
            const auto waited = float(Time::Now() - before);
            state.SpeedMs = speed;
            state.PositionZ += waited * speed;
            raceTime += waited;
            speed += Acceleration * waited;
        } else {
            co_await RealSeconds{SendSeconds};
            state.SpeedMs = 0;
            state.PositionZ = WaitingZ;
        }
        // The rows run from late to early, so the first one already passed is the current one. At
        // 12 seconds that is the row for 10, whose 0x0E raises horn, exhaust and nitro use; up to
        // 5 seconds no row matches and no flag is raised.
        const auto* flags = std::ranges::find_if(SimulatedFlags, [&](const auto& row) { return raceTime > row.first; });
        state._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode = flags == std::end(SimulatedFlags) ? 0 : flags->second;
        DeserializeState(state);
    }
}

// Each rotation point gives only the angle about its own axis, and a missing point gives 0. The
// height is read from the roll point, where Follow writes it on the other side.
PlayerState RtmPlayerSync::SerializeState() const {
    const auto angle = [this](int axis) { return mPivots[axis].Point ? mPivots[axis].Point->LocalEuler()[axis] : 0; };
    PlayerState state{.PositionX = Owner().LocalPosition().x,
                      .LateralPositionY = mPivots[eRoll].Point ? mPivots[eRoll].Point->LocalPosition().y : 0,
                      .PositionZ = Owner().LocalPosition().z,
                      .LongitudalRotationX = angle(ePitch),
                      .SteeringRotationY = angle(eYaw),
                      .LateralRotationZ = angle(eRoll)};
    if (const auto* car = Owner().Get<IVehicleControlInterface>()) {
        state.SpeedMs = car->GetSpeedMs();
        state.LateralSpeedMs = car->GetLateralSpeedMs();
        // Raise can set a flag but not clear one, which works here because the state is new and
        // starts without flags.
        state.Raise(PlayerState::eExplode, car->GetExplosionActive());
        state.Raise(PlayerState::eHorn, car->GetSelector());
        state.Raise(PlayerState::eExhaust, car->GetExhaustFireActive());
        state.Raise(PlayerState::eUseNitro, car->UsingNitro());
        state.Raise(PlayerState::eHasNitro, car->GetNitroLevel() > 0);
        state.Raise(PlayerState::eBrake, car->GetBrakeLights());
    }
    return state;
}

// All flags must match exactly and each compared number must be within 0.1, be it metres, degrees
// or m/s. A change in lateral speed alone sends nothing; it travels with the next message.
bool RtmPlayerSync::IsStatesEqual(const PlayerState& a, const PlayerState& b) {
    return a._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode == b._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode &&
           std::ranges::all_of(
               Compared, [&](float PlayerState::*field) { return std::abs(a.*field - b.*field) < SmallestChange; });
}

void RtmPlayerSync::DeserializeState(const PlayerState& state) {
    // AdmitOpponentState comes last, so that it is not asked about a state that is already ruled
    // out.
    if (!mEntity || mEntity->IsLocal() || !IsPlausible(state) || !NetworkUtils::AdmitOpponentState(state)) {
        return;
    }
    // Undoes the subtraction in Follow to get the smoothed place back. Once synchronised, the
    // target sets out from there; before that the car rolls by itself, so the target goes from
    // report to report instead.
    const Vec3 here = Owner().LocalPosition() + Vec3{0, 0, mSyncOffset} + mMotion.CollisionOffset();
    mMotion.Receive({state.PositionX, 0, state.PositionZ}, mStartSync ? std::optional(here) : std::nullopt);
    mPivots[ePitch].To = Math::AroundAxis(state.LongitudalRotationX, Axis::Right);
    mPivots[eYaw].To = Math::AroundAxis(state.SteeringRotationY, Axis::Up);
    mPivots[eRoll].To = Math::AroundAxis(state.LateralRotationZ, Axis::Forward);
    // Receive has set the progress back to 0, so each blend must start from the rotation shown now
    // or the body would jump.
    for (Pivot& pivot : mPivots) {
        pivot.From = pivot.Point ? pivot.Point->LocalRotation() : NoRotation;
    }
    mBodyHeight = state.LateralPositionY;
    mHasNitro = state.Has(PlayerState::eHasNitro);

    if (OpponentVehicleController* car = mEntity->OpponentVehicle()) {
        car->SetExplosion(state.Has(PlayerState::eExplode));
        car->SetSelector(state.Has(PlayerState::eHorn));
        car->UseNitro(state.Has(PlayerState::eUseNitro));
        car->SetExhaust(state.Has(PlayerState::eExhaust));
        car->SetBrakeLights(state.Has(PlayerState::eBrake));
        // Until the start the car keeps the speed of its own roll, which StartSync hands over to
        // the motion.
        if (mStartSync) {
            car->SetSpeedMs(state.SpeedMs);
            car->SetLateralSpeedMs(state.LateralSpeedMs);
        }
    }
}

void RtmPlayerSync::Follow(float dt) {
    OpponentVehicleController* car = mEntity->OpponentVehicle();
    if (!car) {
        return;
    }
    // Before the start the car rolls by itself, away from its reports, and only the offset between them is measured.
    mMotion.Advance(dt, car->GetSpeedMs(), car->GetLateralSpeedMs());
    if (!mStartSync) {
        return; // The car rolls to the start by itself.
    }
    // Asked after Advance, which has just moved both places that IsAheadOfReports compares.
    car->SetSolid(!NetworkUtils::IsOpponentCarHeld() && !mMotion.IsAheadOfReports());
    const IVehicleControlInterface* player = VehicleManager::PlayerVehicleInterface();
    if (player && player->GetMainCollider() && car->MainCollider) {
        mMotion.PushOut(dt, car->MainCollider->WorldBounds(), player->GetMainCollider()->WorldBounds());
    }
    // Offset and push are taken off only here and do not enter the smoothed place, so they do not
    // build up from frame to frame.
    Owner().SetLocalPosition(mMotion.SmoothetPosition() - Vec3{0, 0, mSyncOffset} - mMotion.CollisionOffset());
    for (const Pivot& pivot : mPivots) {
        if (pivot.Point) {
            pivot.Point->SetLocalRotation(NormalisedLerp(pivot.From, pivot.To, mMotion.Progress()));
        }
    }
    // The height is not blended: the last reported one applies at once.
    if (const Ref<Object>& body = mPivots[eRoll].Point) {
        body->SetLocalPosition({0, mBodyHeight, 0});
    }
}

} // namespace vx
