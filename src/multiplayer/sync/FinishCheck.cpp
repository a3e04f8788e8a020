/*
 * Judges the finishing time that the opponent claims against the race clocks and against what the
 * states admitted so far allow. A claim that its car cannot bear out yet is kept, and
 * TakeProvenClaim judges it again later.
 */
#include "multiplayer/sync/FinishCheck.h"

#include <utility>

namespace vx {

// Leaves the reach and the course alone; PlaceCar renews those and keeps the clocks.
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
    // Only the first start counts; a repeat does not move the clock.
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
    if (!mClocks.OwnStart || !PeerReach::IsPossibleFinish(raceSeconds, now - *mClocks.OwnStart)) {
        return EVerdict::eRefused;
    }
    // A claim slower than the local time counts unjudged; an equal one is still judged.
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
    const EVerdict verdict = Judge(*mAwaiting, now);
    if (verdict == EVerdict::eAwaitsItsCar) {
        return std::nullopt;
    }
    // Either way the claim is dropped, so it is handed out once at most.
    return verdict == EVerdict::eCounts ? std::exchange(mAwaiting, std::nullopt) : (mAwaiting = std::nullopt);
}

} // namespace vx
