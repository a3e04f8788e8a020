// Whether the opponent's word of its finish counts: the one place that knows both that word and the opponent's car
// states, which it holds to what a car can do. The link's control messages tell it of the starts and the finish, and
// the opponent's car of its states; neither knows the other.
#pragma once

#include "multiplayer/PeerReach.h"
#include "multiplayer/StateReach.h"
#include "multiplayer/messages/RtmMessages.h"

#include <optional>

namespace vx {

class FinishCheck {
public:
    /// A new race, whose clocks are not yet known. Its car is placed when its scene is built.
    void NewRace();
    /// The opponent's car stands at that z, with its line that many metres on.
    void PlaceCar(float z, float courseMetres);
    void OwnStart(double now);
    void TheirStart(double now);
    const PeerReach::RaceClocks& Clocks() const { return mClocks; }

    /// Whether the opponent's car could be where the state says; if so, later states are held to it.
    bool Admit(const RtmMessages::PlayerState& state, double now);
    /// Whether nothing believable has come of the car for longer than an honest game can be silent.
    bool IsCarHeld(double now) const { return mReach.IsHeld(now, mClocks); }

    enum class EVerdict { eCounts, eAwaitsItsCar, eRefused };
    /// A finish at that race time, heard at the real time now, with our own finish time if we have one. A time that
    /// loses to our own needs no proof: it is how a game that is still racing concedes. A time that the states cannot
    /// carry to the line yet awaits them, as the finish's own word may come before the states from near the line.
    EVerdict Claim(float raceSeconds, double now, std::optional<float> ownTime);
    /// The least race time that the believed states let the car have reached its line at.
    float EarliestFinish() const { return mReach.EarliestFinishRaceSeconds(); }
    /// Once, the finish that awaited its car and that the states since have carried to the line.
    std::optional<float> TakeProvenClaim(double now);

private:
    /// A finish within the clocks' bounds: whether the states carry it, now or perhaps later.
    EVerdict Judge(float raceSeconds, double now) const;

    PeerReach::RaceClocks mClocks;
    StateReach mReach;
    float mCourse = 0;
    std::optional<float> mAwaiting;
};

} // namespace vx
