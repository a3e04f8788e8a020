/*
 * Weighs the opponent's claimed finish time against the race's clocks and the reach that its
 * admitted states build up. Claim gives the first verdict and may leave the time in mAwaiting;
 * TakeProvenClaim judges it again and hands it out once it counts. NewRace clears the clocks,
 * PlaceCar sets the reach and the course.
 */
#include "multiplayer/FinishCheck.h"

#include <utility>

namespace vx {

void FinishCheck::NewRace() {
    mClocks = {};
    mAwaiting.reset();
}

void FinishCheck::PlaceCar(float z, float courseMetres) {
    mReach = StateReach(z, courseMetres);
    mCourse = courseMetres;
    mAwaiting.reset();
}

void FinishCheck::OwnStart(double now) { mClocks.OwnStart = now; }

void FinishCheck::TheirStart(double now) {
    // The first start is kept, so a repeated message can't shift the clock.
    if (!mClocks.TheirStart) {
        mClocks.TheirStart = now;
    }
}

bool FinishCheck::Admit(const RtmMessages::PlayerState& state, double now) { return mReach.Admit(state, now, mClocks); }

FinishCheck::EVerdict FinishCheck::Judge(float raceSeconds, double now) const {
    // Written so that a NaN fails too.
    if (!(raceSeconds >= mReach.EarliestFinishRaceSeconds())) {
        return EVerdict::eRefused; // Later states only raise that bound.
    }
    return mReach.CouldHaveCovered(mCourse, now, mClocks) ? EVerdict::eCounts : EVerdict::eAwaitsItsCar;
}

FinishCheck::EVerdict FinishCheck::Claim(float raceSeconds, double now, std::optional<float> ownTime) {
    if (!mClocks.OwnStart || !PeerReach::IsPossibleFinish(raceSeconds)) {
        return EVerdict::eRefused;
    }
    // With an own time of 60, a claim of 61 counts at once, but 60 goes on to Judge.
    if (ownTime && raceSeconds > *ownTime) {
        return EVerdict::eCounts;
    }
    const EVerdict verdict = Judge(raceSeconds, now);
    mAwaiting = verdict == EVerdict::eAwaitsItsCar ? std::optional(raceSeconds) : std::nullopt;
    return verdict;
}

std::optional<float> FinishCheck::TakeProvenClaim(double now) {
    if (!mAwaiting) {
        return std::nullopt;
    }
    switch (Judge(*mAwaiting, now)) {
    case EVerdict::eAwaitsItsCar: return std::nullopt;
    case EVerdict::eCounts: return std::exchange(mAwaiting, std::nullopt);
    case EVerdict::eRefused: break;
    }
    mAwaiting.reset();
    return std::nullopt;
}

} // namespace vx
