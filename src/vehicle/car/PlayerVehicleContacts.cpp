/*
 * Turns the cars that the probes found around the player into a new speed, holds on his sideways
 * move, crash effects and overtake counts. RespondTo handles the contact ahead, then the left and
 * the right one, and they add to a single Contacts; the squared length of its Impact decides
 * between a big crash, a bump and neither. CountOvertakes takes that impact, so it has to follow
 * in the same frame. mStickyEngage and mLateralStick carry the reach of a contact over to the next
 * frame.
 */
#include "vehicle/car/PlayerVehicleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "foundation/config/Layers.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "player/GameScenario.h"
#include "vehicle/CarAudio.h"
#include "vehicle/opponent/OpponentVehicleController.h"
#include "world/environment/EnvManager.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

namespace {

// Squares of the closing speed in m/s: about 39, 36 and 6 km/h.
constexpr float FatalImpact = 120;
constexpr float HardImpact = 100;
constexpr float FeltImpact = 3;

constexpr float Stickiness = 0.05f; ///< Metres.
constexpr float SideContactGap = 0.08f;
constexpr float SteeringTowards = 0.05f;
constexpr float CrashShakeSeconds = 0.2f;

bool IsMode(GameScenario::EModeType mode) { return GameScenario::Instance().ModeType() == mode; }

// The collider's layer only tells that it belongs to an opponent; the controller itself comes from
// VehicleManager, so this relies on there being a single opponent. Null for other layers.
OpponentVehicleController* OpponentAt(const BoxCollider& collider) {
    return collider.Owner().Layer() == Config::Layers::OpponentVehicleLayer()
               ? dynamic_cast<OpponentVehicleController*>(VehicleManager::OpponontVehicleController())
               : nullptr;
}

/// The x of the flank that a car on that side of the player turns towards him.
float NearFlank(const Object& body, float width, float height, float side) {
    return body.PointToWorld({-side * width / 2, -height / 2, 0}).x;
}

/// The opponent cannot be pushed, so the player bounces off: by how many m/s, for a closing speed.
float Rebound(float closing) {
    // At 30 m/s against 24 the closing speed is 6, so the rebound is 1.6 and MeetAhead leaves the
    // player at 22.4 m/s.
    if (closing > 5) {
        return closing > 10 ? 2 : 1.6f;
    }
    return closing > 2 ? 1.3f : 1;
}

} // namespace

PlayerVehicleController::Contacts PlayerVehicleController::RespondTo(const TrafficProbes& probes, float dt) {
    Contacts contacts;
    contacts.NewSpeed = mCurrentSpeedMs;
    // A car that is alongside too is being brushed, not run into.
    const auto isAhead = [&](const auto& aside) { return aside && aside->Collider == probes.Front->Collider; };
    if (probes.Front && !isAhead(probes.Left) && !isAhead(probes.Right)) {
        MeetAhead(*probes.Front, dt, contacts);
    }
    if (probes.Left) {
        contacts.Left = MeetAside(*probes.Left, -1, contacts);
    }
    if (probes.Right) {
        contacts.Right = MeetAside(*probes.Right, 1, contacts);
    }

    const float impact = glm::dot(contacts.Impact, contacts.Impact);
    if (impact > FatalImpact) {
        // NewSpeed is dropped and mCurrentSpeedMs stays as it was, because BigCrash places the
        // explosion by it; OnUpdate zeroes it on its next pass.
        mCurrentAcceleration = mCurrentLateralSpeed = 0;
        mCrashed = true;
        EnvManager::Instance().SetSoundLevelSmoothly(0, 0.5f);
        BigCrash(1, mCurrentSpeedMs);
    } else {
        mCurrentSpeedMs = contacts.NewSpeed;
        // Closing at 3 m/s gives 9, which is above FeltImpact, and a magnitude of 3 / 6 = 0.5. A
        // car found at either side suppresses the bump.
        if (impact > FeltImpact && !probes.Left && !probes.Right) {
            SmallCrash(std::sqrt(impact) / 6, true);
        }
    }
    // Fires whenever the probes found a car, even with no impact, so listeners have to look at the
    // arguments.
    OnCrashEvent.Fire(contacts.Impact, mCrashed);
    return contacts;
}

Vec3 PlayerVehicleController::WorldVelocity(float speed) const {
    return MainCollider->Owner().Rotation() * Vec3{mCurrentLateralSpeed, 0, speed};
}

void PlayerVehicleController::MeetAhead(const TrafficProbes::Contact& contact, float dt, Contacts& contacts) {
    // While mStickyEngage is 0, a contact needs a negative distance, which is an overlap. Once a
    // push has set it to Stickiness, a gap below 5 cm still counts.
    const bool touches = contact.Distance < mStickyEngage;
    if (AIVehicle* car = VehicleManager::GetAIVehicleByCollider(contact.Collider.Get())) {
        if (touches) {
            RunIntoTraffic(*car, contact.Distance, dt, contacts);
        } else if (mSelector && !car->IsInverse()) {
            car->ForceChangeLine();
        }
    } else if (const OpponentVehicleController* opponent = OpponentAt(*contact.Collider)) {
        const float speed = opponent->GetSpeedMs();
        // Without the speed test, a player at 10 m/s who touches an opponent at 24 would be lifted
        // to 23.
        if (touches && mCurrentSpeedMs > speed) {
            contacts.Impact.z = std::abs(WorldVelocity(mCurrentSpeedMs).z - speed);
            contacts.NewSpeed = speed - Rebound(mCurrentSpeedMs - speed);
        }
    }
}

void PlayerVehicleController::RunIntoTraffic(AIVehicle& car, float distance, float dt, Contacts& contacts) {
    const float speed = mCurrentSpeedMs;
    contacts.Impact.z = std::abs(WorldVelocity(speed).z - car.CurrentVelocity().z);
    // The speed the two would share if they stuck together, from their momentum: equal masses at
    // 20 and 30 m/s give 25.
    const float common = (car.CurrentSpeed() * car.Mass() + speed * Mass()) / (car.Mass() + Mass());
    const float before = car.SetExternalBackCollision(common) - 0.05f;
    if (common - before > 1.3f) {
        // Leans towards the lower speed, so a hard hit costs most of the player's advantage:
        // common 25 and before 19.95 give 20.96 m/s.
        contacts.NewSpeed = (common + 4 * before) / 5;
    } else if (common - before > 0.75f) {
        contacts.NewSpeed = (common + before) / 2;
    } else if (IsMode(GameScenario::EModeType::eMULTIPLAYER)) {
        contacts.NewSpeed = before;
    } else {
        // Pushing: the car ahead takes this car's speed, corrected so that the bumpers stay together.
        const float gap = distance + Stickiness;
        // Zero at a distance of -0.05, an overlap that keeps the contact alive. At -0.04 the gap
        // is 0.01 and its root 0.1, so the car ahead gets 0.1 m/s less and the player closes up.
        const float correction = Math::Sign(gap) * std::sqrt(std::abs(gap));
        car.SetEngagedByMode(speed + dt / Config::Game::TimeScale * mCurrentAcceleration - correction, this);
        contacts.ChainFriction = car.GetEngagedByFriction();
        contacts.ChainMass = car.GetEngagedByMass();
        // Off the throttle the margin goes, so the contact ends as soon as the cars no longer
        // overlap, unless the player is already at his lowest speed.
        mStickyEngage = mInputThrottle > 0.1f || speed <= MinSpeedMs + 0.02f ? Stickiness : 0;
    }
}

std::optional<PlayerVehicleController::SideHold>
PlayerVehicleController::MeetAside(const TrafficProbes::Contact& contact, float side, Contacts& contacts) {
    AIVehicle* car = VehicleManager::GetAIVehicleByCollider(contact.Collider.Get());
    const OpponentVehicleController* opponent = OpponentAt(*contact.Collider);
    if (!car && !opponent) {
        return std::nullopt;
    }
    const bool steersIntoIt = mInputSteer * side > SteeringTowards;
    // A car on the right feels the player whatever he steers; one on the left only when he steers into it.
    const bool touches = contact.Distance < mLateralStick + SideContactGap && (side > 0 || steersIntoIt);
    // A contact begins below 0.08 m and, once made, lasts up to 0.13 m.
    mLateralStick = touches ? Stickiness : 0;
    if (touches && car) {
        const float shove = mInputSteer * GetHandlingConstant() * (Mass() / (Mass() + car->Mass())) * 0.45f;
        car->SetExternalLateralCollision(shove, Math::Clamp(contact.Distance, 0.0f, 100.0f), -int(side));
    }
    // A car that is merely brushed has had its shove by now, but it adds no impact and does not
    // hold the player.
    if (!touches || !steersIntoIt) {
        return std::nullopt;
    }

    // Uses NewSpeed because the contact ahead may have cut the speed already, and a yawed car
    // turns part of its forward speed into sideways speed.
    const float ownSpeed = WorldVelocity(contacts.NewSpeed).x;
    const Object& body = contact.Collider->Owner();
    if (!car) {
        contacts.Impact.x += std::abs(ownSpeed - opponent->GetLateralSpeedMs()) / 3;
        return SideHold{NearFlank(body, opponent->Width(), opponent->Height(), side), opponent->GetRotationAngle()};
    }
    contacts.Impact.x += std::abs(ownSpeed - car->CurrentVelocity().x);
    if (contact.RearOnly) { // Cut off: it brakes and lets the player in.
        car->SetExtrenalBrake();
        return std::nullopt;
    }
    return SideHold{NearFlank(body, car->Width(), car->Height(), side), car->GetRotationAngle()};
}

void PlayerVehicleController::CountOvertakes(const TrafficProbes& probes, Vec3 impact, float realDt) {
    if (mCurrentSpeed <= Config::Game::HighSpeedThrehsold || IsMode(GameScenario::EModeType::eFREE)) {
        return;
    }
    const bool isClean = mOnDelayCrahsedTimer.Run(glm::dot(impact, impact) <= HardImpact, realDt);
    WatchOvertake(mLeftOvertakes, probes.PassingLeft.Get(), false, isClean);
    WatchOvertake(mRightOvertakes, probes.PassingRight.Get(), true, isClean);
}

void PlayerVehicleController::WatchOvertake(OvertakeWatch& watch, const BoxCollider* box, bool isRight, bool counts) {
    const AIVehicle* car = box ? VehicleManager::GetAIVehicleByCollider(box) : nullptr;
    // IsRised stands first so that it sees frames without a car as well, and so that the car is
    // dereferenced only after a rise. LastId keeps a car from counting twice when the beam loses
    // it and finds it again.
    const bool isNew = watch.Edge.IsRised(car != nullptr) && watch.LastId != car->ID();
    if (car) {
        watch.LastId = car->ID();
    }
    // A car 4.5 m long at 30 m/s waits 0.15 s. Whether the overtake counts is settled before that
    // wait.
    if (isNew && counts) {
        // It counts once the whole car is past.
        DelayedInvoke(this, mSize.z / mCurrentSpeedMs, [this, isRight] {
            ++mCounters.Overtakes;
            if (OvertakeSound) {
                OvertakeSound->Volume = Loudness(OvertakeSoundVolume);
                OvertakeSound->Play();
            }
            OnOverTakeEvent.Fire(isRight);
        });
    }
}

void PlayerVehicleController::BigCrash(float magnitude, float crashSpeed) {
    CarAudio::Play(BigCrashSound.Get(), Loudness(BigCrashSoundVolume * magnitude));
    if (ExplostionTransform && !ExplostionTransform->IsActiveSelf()) {
        Vec3 place = ExplostionTransform->LocalPosition();
        // Measured from the offset saved in OnCreate, so repeated crashes do not add up: at 30 m/s
        // it lands 3 - 0.6 = 2.4 m beyond that offset.
        place.z = crashSpeed * 0.1f + mExplosionStartOffset - 0.6f;
        ExplostionTransform->SetLocalPosition(place);
        ExplostionTransform->SetActive(true);
    }
    mCameraShakeThread.Tick(this, CrashShakeSeconds, [this] { mCameraFeel.Jolt(Time::RealDelta()); });
}

void PlayerVehicleController::SmallCrash(float magnitude, bool slideCamera) {
    // One bump uses up the permission; later ones are ignored, camera slide included, until
    // mResetSmallCrash is set again.
    if (!std::exchange(mResetSmallCrash, false)) {
        return;
    }
    mSmallCrashMagnitude = magnitude;
    if (SmallCrashSound && !SmallCrashSound->IsPlaying() && !mCrashed) {
        CarAudio::Play(SmallCrashSound.Get(), Loudness(SmallCrashSoundVolume * Math::Clamp01(magnitude)));
    }
    if (slideCamera) {
        mCrashCameraSlideTimer.Start(this);
    }
}

} // namespace vx
