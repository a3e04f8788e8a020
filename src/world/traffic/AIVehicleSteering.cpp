// How a traffic car keeps its lane, and changes it: signal first, look again, then move over.
#include "world/traffic/AIVehicle.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/config/Game.h"
#include "world/RaceRules.h"
#include "world/road/RoadInfo.h"
#include "world/traffic/AIVehicleBackLights.h"

#include <algorithm>

namespace vx {
namespace {

constexpr float OffLineTolerance = 0.15f; // Metres; further off, it looks before it steers back.
constexpr float BlockedGap = 0.4f;
constexpr float WideVehicle = 2.2f;
constexpr float WanderSeconds = 10;
constexpr float ChangeDecisionSeconds = 10;
constexpr int ChangeChancePercent = 30;
constexpr float SignalSeconds = 1.2f;
constexpr float ForcedSignalSeconds = 0.3f;
constexpr float ChangeSpeed = 0.7f; // m/s sideways.
constexpr float ForcedChangeSpeed = 1;
constexpr float ArrivalTolerance = 0.1f;

float LineCentre(int line) { return Config::Game::Lines[size_t(line)]; }

} // namespace

// Positive when the car is to the right of x as its own driver sees it, whichever way it drives.
float AIVehicle::OffsetFrom(float x) const { return (mCurrentPosition.x - x) * Direction(); }

// Sets mSteer, the sideways speed that the car wants in m/s, and eases mCurrentLateralSpeed
// towards it. The sides that it may move to are checked first: if one is blocked, no change is
// begun or carried on in this call, though the signal timer keeps counting.
void AIVehicle::SteerControl(float dT) {
    mSteerControlTimer += dT;
    if (mChangingLine) {
        mChangeLineSignalTimer += dT;
    }
    const float offset = OffsetFrom(mTargetLinePosition);
    const SideNeeds needs = NeededSides(offset);
    float gap = NoObstacle;
    bool isBlocked = false;
    for (const Side side : {Side::eLeft, Side::eRight}) {
        if (side == Side::eLeft ? needs.Left : needs.Right) {
            // The floor keeps the division by gap below from reaching zero.
            gap = std::max(SideObstacleData(side), 0.01f);
            isBlocked = isBlocked || gap < BlockedGap;
        }
    }
    if (isBlocked || mEngagedByMode) {
        mSteer = 0;
        // The tighter the gap, the harder the sideways motion is damped: the rate is 5 * dT at 0.4
        // m and 20 * dT at 0.1 m.
        mCurrentLateralSpeed = Math::Lerp(mCurrentLateralSpeed, 0.0f, isBlocked ? 2 * dT / gap : 3 * dT);
        return;
    }
    // A granted wish is used up even if no neighbouring line is free; the next throw then waits
    // for the full decision time.
    if (ChangeLine(dT)) {
        if (const std::optional<int> line = GetNextLine()) {
            StartLineChange(*line);
        }
    }
    if (mChangingLine) {
        ContinueLineChange(needs);
    } else {
        KeepLine(offset);
    }
    mCurrentLateralSpeed = Math::Lerp(mCurrentLateralSpeed, mSteer, 5 * dT);
}

AIVehicle::SideNeeds AIVehicle::NeededSides(float offset) const {
    const bool steersIntoContact =
        mExternalLateralCollisionDistance < ContactRange && mSteer * float(mExternalLateralCollisionSide) > 0;
    // Being 0.2 m right of the line means steering left, so the left side is needed. Within the
    // tolerance and without contact neither side is, which saves the rays.
    const SideNeeds needs{.Left = (steersIntoContact && mSteer < 0) || offset > OffLineTolerance,
                          .Right = (steersIntoContact && mSteer > 0) || offset < -OffLineTolerance};
    if (needs.Left && needs.Right) {
        Log::Info("Problem Steering");
    }
    return needs;
}

void AIVehicle::KeepLine(float offset) {
    const float slack = mWidth > WideVehicle ? 0.035f : 0.1f;
    if (std::abs(offset) > slack) {
        // At 0.5 m off, a narrow car steers back at 0.15 m/s and a wide one at about 0.05 m/s.
        // Inside the slack mSteer keeps its last value, so the car drifts on until it leaves the
        // slack again.
        mSteer = -3 * slack * offset;
    }
    if (mSteerControlTimer > WanderSeconds) {
        mSteerControlTimer = 0;
        // A new place to aim for, up to 0.4 m from the centre, or 0.14 m for a wide car.
        mTargetLinePosition = LineCentre(mTargetLineIndex) + Random::Range(-4 * slack, 4 * slack);
    }
}

// Whether it wants to begin a change now.
bool AIVehicle::ChangeLine(float dT) {
    if (mIsInverse) {
        return false;
    }
    // Taken and cleared in one step, so that one request gives one attempt.
    const bool isForced = std::exchange(mForceChangeLine, false);
    mTimerChangeLine += dT;
    if (!isForced && mTimerChangeLine <= ChangeDecisionSeconds) {
        return false;
    }
    mTimerChangeLine = 0;
    if (!isForced && (Random::Range(0, 100) >= ChangeChancePercent || mChangingLine)) {
        return false;
    }
    mChangeLineSignalTime = isForced ? ForcedSignalSeconds : SignalSeconds;
    mImmediateChangeLine = isForced;
    return true;
}

// Only cars that drive the player's way change lanes, so their right is +x.
std::optional<int> AIVehicle::GetNextLine() {
    // On a two-way road the lower half of the lines belongs to oncoming traffic: with four lanes,
    // the lowest allowed is 2.
    const int firstLine = RaceRules::IsTwoWay() ? LaneCount / 2 : 0;
    const bool mayGoLeft = mLineIndex > firstLine;
    const bool mayGoRight = mLineIndex < LaneCount - 1;
    // A coin decides when both sides are possible; otherwise the only possible side is tried
    // first. The loop tests each side again, so a car with no way to go ends with nullopt.
    const bool triesRightFirst = mayGoLeft && mayGoRight ? Random::Range(0, 2) == 0 : mayGoRight;
    for (const bool goesRight : {triesRightFirst, !triesRightFirst}) {
        const Side side = goesRight ? Side::eRight : Side::eLeft;
        if ((goesRight ? mayGoRight : mayGoLeft) && IsLineFree(side)) {
            return mLineIndex + int(side);
        }
    }
    return std::nullopt;
}

// A look that meets nothing answers exactly LineChangeGap, and a hit at least 0.3 m less, so one
// hit is enough to refuse the line.
bool AIVehicle::IsLineFree(Side side) { return SideObstacleData(side, true) >= LineChangeGap; }

void AIVehicle::StartLineChange(int line) {
    BackLightController->SetLeftSignal(line < mLineIndex);
    BackLightController->SetRightSignal(line > mLineIndex);
    mChangeLineSignalTimer = 0;
    mChangingLine = true;
    // mLineIndex stays as it is until arrival, so that a change broken off while signalling can
    // return to it.
    mTargetLineIndex = line;
}

void AIVehicle::ContinueLineChange(SideNeeds needs) {
    const float offset = OffsetFrom(LineCentre(mTargetLineIndex));
    if (mChangeLineSignalTimer < mChangeLineSignalTime) {
        const float edge = (LineCentre(1) - LineCentre(0)) / 2 - 0.3f;
        const bool looksLeft = needs.Left || offset > edge;
        const bool looksRight = needs.Right || offset < -edge;
        if ((looksLeft || looksRight) && !IsLineFree(looksLeft ? Side::eLeft : Side::eRight)) {
            mTargetLineIndex = mLineIndex;
            EndLineChange();
        }
        return;
    }
    // From here on SteerControl measures its offset from the new line, so it watches the side that
    // the car moves to and halts it if something is there.
    mTargetLinePosition = LineCentre(mTargetLineIndex);
    if (std::abs(offset) < ArrivalTolerance) {
        SetLineIndex(mTargetLineIndex);
        EndLineChange();
    } else {
        mSteer = -Math::Sign(offset) * (mImmediateChangeLine ? ForcedChangeSpeed : ChangeSpeed);
    }
}

void AIVehicle::EndLineChange() {
    mChangingLine = mForceChangeLine = false;
    mChangeLineSignalTimer = 0;
    BackLightController->SetLeftSignal(false);
    BackLightController->SetRightSignal(false);
}

void AIVehicle::ForceChangeLine() {
    // A request during a change is dropped, but the new target speed is drawn in either case.
    mForceChangeLine = mForceChangeLine || !mChangingLine;
    UpdateTargetSpeedImmediate(true);
}

} // namespace vx
