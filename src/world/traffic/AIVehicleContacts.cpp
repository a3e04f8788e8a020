// A traffic car that meets another vehicle: crashing, pushing in a chain, and warning with lamps and horn.
#include "world/traffic/AIVehicle.h"

#include "engine/core/Random.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/VehicleManager.h"

#include <algorithm>
#include <span>

namespace vx {
namespace {

constexpr float StunnedSeconds = 1.2f; // Of braking after a hit from behind.
constexpr float HardBrakeSeconds = 2.5f;
constexpr float FlashorSeconds = 2.5f;
constexpr float HornReactionSeconds = 0.3f;
constexpr float HornEndsWithSecondsLeft = 1;
// Contacts are counted in ticks and renewed by each report, so a push or a touch lapses by itself
// when the other vehicle stops reporting it.
constexpr int PushedTicks = 20;
constexpr int SideContactTicks = 3;
constexpr float TouchRange = 0.08f;
constexpr float Stickiness =
    0.05f; // Metres by which a contact's range grows once it is made, so that it does not chatter.
constexpr float FrictionPerCar = 8;
constexpr float MostChainFriction = 24;
constexpr float MostChainMasses = 4;

// Seconds with the long beam on, off, on, and so on.
constexpr float Steady[] = {0.8f, 0.2f, 0.8f, 0.2f, 0.8f, 0.2f};
constexpr float Frantic[] = {0.5f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.8f, 0.2f, 0.2f, 0.2f, 0.8f, 0.2f};
constexpr float Insistent[] = {0.7f, 0.2f, 1.2f, 0.1f, 0.7f, 0.2f, 1.2f, 0.1f};
// Each pattern needs an even number of entries: FlashHeadlights starts with the beam on and flips
// it per entry, so an odd count would leave it on.
constexpr std::span<const float> FlashPatterns[] = {Steady, Frantic, Insistent};

} // namespace

void AIVehicle::SetCurrentSpeedMs(float speed) {
    mCurrentSpeed = speed;
    // Passes the speed back along the pushers. The exchange comes last in the condition, so the
    // flag is set only when the call goes on, and a chain that loops back to this car stops here.
    if (mEngagedByMode && mEngagedByVehicle && !std::exchange(mIsWalkingChain, true)) {
        mEngagedByVehicle->SetCurrentSpeedMs(speed);
        mIsWalkingChain = false;
    }
}

float AIVehicle::SetExternalBackCollision(float speed) {
    const float before = mCurrentSpeed;
    if (!mIsMultiplayer) {
        mCurrentSpeed = speed;
        mBackCollisionTimer = StunnedSeconds;
    }
    StartFlashor();
    return before;
}

void AIVehicle::SetEngagedByMode(float speed, IVehicleInterface* pusher) {
    constexpr float MostSlowing = 0.3f; // A push cannot pull.
    if (mIsMultiplayer) {
        return;
    }
    // At 20 m/s a push at 19.8 is taken over and one at 19.5 is ignored, but either one marks the
    // car as pushed and renews the countdown.
    if (speed >= mCurrentSpeed - MostSlowing) {
        mCurrentSpeed = speed;
    }
    mEngagedByVehicle = pusher;
    mEngagedByMode = true;
    mEnagagedByModeCancelCount = PushedTicks;
}

float AIVehicle::SetExternalLateralCollision(float lateralSpeed, float distance, int side) {
    constexpr float LeastRoom = 0.15f;
    mExternalLateralCollisionDistance = distance;
    mExternalLateralCollisionSide = side;
    mExternalCollisionResetCount = SideContactTicks;
    mLateralCollision = distance < TouchRange;
    // The contact is recorded above even when it is out of range. The range is 0.2 m at first and
    // 0.25 m after a touch.
    if (distance >= mLateralCollisionStickyConstant + ContactRange) {
        return 0;
    }
    if (mLateralCollision) {
        mLateralCollisionStickyConstant = Stickiness;
        StartFlashor();
    }
    if (mIsMultiplayer) {
        return 0;
    }
    // Room is measured on the side away from the toucher, where this car would have to go.
    const float room = SideObstacleData(side > 0 ? Side::eLeft : Side::eRight);
    if (lateralSpeed * float(side) > 0 || room <= LeastRoom) {
        mCurrentLateralSpeed = 0;
    } else if (distance < mLateralCollisionStickyConstant + TouchRange) {
        mCurrentLateralSpeed = lateralSpeed;
    }
    return mCurrentLateralSpeed;
}

void AIVehicle::SetExtrenalBrake() {
    mExternalBraked = true;
    mExternalBrakedResetTime = HardBrakeSeconds;
}

std::optional<float> AIVehicle::AskChainAhead(float (AIVehicle::*question)()) {
    // No answer means that this car pushes nobody or that the walk has come back to it; callers
    // then count only themselves.
    if (!mEngagedMode || !mFrontAIVehicle || std::exchange(mIsWalkingChain, true)) {
        return std::nullopt;
    }
    const float answer = (*mFrontAIVehicle.*question)();
    mIsWalkingChain = false;
    return answer;
}

float AIVehicle::GetEngagedByFriction() {
    const float friction = FrictionPerCar + AskChainAhead(&AIVehicle::GetEngagedByFriction).value_or(0);
    // Cars add 8 each, so three in a row make 24 and still push. A fourth behind them gets 32,
    // lets go of the car ahead and reports the capped 24.
    mEngagedMode = mEngagedMode && friction <= MostChainFriction;
    return std::min(friction, MostChainFriction);
}

float AIVehicle::GetEngagedByMass() {
    const float mass = mMass + AskChainAhead(&AIVehicle::GetEngagedByMass).value_or(0);
    // With equal masses of 1500, four cars weigh 6000 and hold together; a fifth makes 7500, stops
    // pushing and answers with its own mass alone.
    if (mass > MostChainMasses * mMass) {
        mEngagedMode = false;
        return mMass;
    }
    return mass;
}

bool AIVehicle::CrashBehaivour(float dT) {
    // The deepest overlap that still counts as a crash grows with what this tick may have driven into it.
    const float closing = Math::Clamp((mCurrentSpeed - mFrontObsticleSpeed) * dT, 0.0f, TopSpeed);
    // At 20 m/s behind a car at 10 with a 0.02 s tick, closing is 0.2, so overlaps of less than
    // 0.5 m count. Once in contact, gaps under 0.05 m count too.
    const bool isCrashed = mFrontObsticleDistance > -0.3f - closing && mFrontObsticleDistance < mCrashStartThreshold;
    mCrashStartThreshold = isCrashed ? Stickiness : 0;
    if (!isCrashed) {
        return false;
    }
    mBrake = 1;
    if (mFrontObsticleSpeed <= 0) {
        mCurrentSpeed = 0;
        mHeadToHead = true;
    } else if (mEngagedByMode && mFrontAIVehicle) {
        PushVehicleAhead(*mFrontAIVehicle);
    } else if (mFrontObsticleSpeed <= mCurrentSpeed) {
        // Slightly slower than the car ahead, so that the gap opens again. Behind a very slow car
        // this can fall below zero, which the clamp below catches.
        mCurrentSpeed = mFrontObsticleSpeed - 0.01f;
    }
    mCurrentAcceleration = 0;
    mCurrentSpeed = Math::Clamp(mCurrentSpeed, 0.0f, TopSpeed);
    return true;
}

// This car's mass counts twice, for the one that is pushing it.
void AIVehicle::PushVehicleAhead(AIVehicle& ahead) {
    // With equal masses, 13 m/s into 10 m/s gives (10 + 26) / 3 = 12.
    const float mixed = (ahead.mMass * ahead.mCurrentSpeed + 2 * mMass * mCurrentSpeed) / (ahead.mMass + 2 * mMass);
    const float common = Math::Clamp(mixed, 0.0f, mCurrentSpeed);
    const float before = ahead.SetExternalBackCollision(common);
    const float jolt = common - before;
    if (jolt > 1.5f) {
        // A hard hit leaves this car slower than the one it struck: from 10 and 12 above it gets
        // 11.33, so the two part. A jolt between 0.75 and 1.5 gives both the same speed, and a
        // weaker one turns into steady pushing.
        SetCurrentSpeedMs((before + 2 * common) / 3);
    } else if (jolt > 0.75f) {
        SetCurrentSpeedMs(common);
    } else {
        // A soft spring holds the bumpers 4 cm into each other.
        const float slack = mFrontObsticleDistance + 0.04f;
        // At an overlap of 4 cm the car ahead is given this car's speed. At 8 cm it is given 0.2
        // m/s more, and at bare contact 0.2 m/s less, which SetEngagedByMode still accepts from
        // equal speeds.
        ahead.SetEngagedByMode(mCurrentSpeed - Math::Sign(slack) * std::sqrt(std::abs(slack)), this);
        mEngagedMode = true;
    }
}

void AIVehicle::IsEngaged(float dT) {
    // A pushed car drops out of the chain when it is below its target speed, almost off the brake
    // and on enough gas. A car that is itself pushing stays in.
    const bool pullsAway = mCurrentSpeed < mTargetSpeed && mBrake < 0.05f && (mGas - IdleGas) * dT >= 0.02f;
    mIsEngagaed = mEngagedMode || (mEngagedByMode && !pullsAway);
    if (mIsEngagaed) {
        mBrake = 0.5f;
    }
}

void AIVehicle::CountDownContacts(float dT) {
    if (mExternalCollisionResetCount > 0) {
        --mExternalCollisionResetCount;
    } else {
        ClearSideContact();
    }
    if (mExternalBrakedResetTime > 0) {
        mExternalBrakedResetTime -= dT;
    } else {
        mExternalBraked = false;
    }
    if (mEnagagedByModeCancelCount > 0) {
        --mEnagagedByModeCancelCount;
    } else {
        mEngagedByMode = false;
    }
}

void AIVehicle::ClearSideContact() {
    mExternalCollisionResetCount = 0;
    mLateralCollision = false;
    mExternalLateralCollisionDistance = NoObstacle;
    mLateralCollisionStickyConstant = 0;
}

void AIVehicle::StartFlashor() {
    mCollisionFlashorTimer = FlashorSeconds;
    BackLightController->SetFlashor(true);
}

void AIVehicle::FlashorBehaviour(float dT) {
    if (mCollisionFlashorTimer > 0) {
        // The timer and the push both hold the hazard lights: once the timer has run out they stay
        // as they are until the push lapses.
        mCollisionFlashorTimer -= dT;
        BackLightController->SetFlashor(true);
    } else if (!mEngagedByMode) {
        BackLightController->SetFlashor(false);
    }
}

void AIVehicle::DoSelector() {
    // Calls made while a pattern runs do nothing; FlashHeadlights clears both flags at its end,
    // which releases the horn and lets a new pattern start.
    if (!std::exchange(mDoingSelector, true)) {
        mDoingSelector2 = true;
        StartRoutine(FlashHeadlights(Random::Range(0, int(std::size(FlashPatterns)))));
    }
}

Routine AIVehicle::FlashHeadlights(int pattern) {
    bool isOn = false;
    for (const float seconds : FlashPatterns[pattern]) {
        isOn = !isOn;
        BackLightController->SetLongLamps(isOn);
        co_await RealSeconds{seconds};
    }
    mDoingSelector = mDoingSelector2 = false;
}

void AIVehicle::Horna(float dT) {
    // The timer counts down from 2.5, so the driver is startled from 0.3 s to 1.5 s after a
    // contact. Another contact restarts the timer and with it the reaction delay.
    const bool isStartled = mCollisionFlashorTimer > HornEndsWithSecondsLeft &&
                            mCollisionFlashorTimer < FlashorSeconds - HornReactionSeconds;
    const VehicleManager& manager = *mManager;
    Horn.Run({.Pressed = mDoingSelector2,
              .Startled = isStartled,
              .Audible = mCloseToPlayerVehicle && !manager.PlayerVehicleCrahsed()},
             manager, dT);
}

} // namespace vx
