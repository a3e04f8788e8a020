// Where the opponent's car can be by now, from where it was last reported and from its start: a report from beyond
// that is not believed, as it comes from another machine. Each believed report narrows the reach again, so that no
// run of reports, each a little too far, can carry the car away, and none can go faster than the fastest car could
// from the start.
#pragma once

#include "multiplayer/PeerReach.h"
#include "multiplayer/messages/RtmMessages.h"

namespace vx {

class StateReach {
public:
    /// From a car that stands at that z, its start, at that real time, with its finish line that many metres on.
    explicit StateReach(float z = 0, double now = 0, float courseMetres = 0)
        : mStartZ(z), mLineZ(z + courseMetres), mNearest(z - Slack), mFarthest(z + Slack), mAt(now), mShortZ(z),
          mShortAt(now) {}

    /// Whether a car could be where the report says, at the real time now; if so, later reports are held to it.
    bool Admit(const RtmMessages::PlayerState& state, double now, const PeerReach::RaceClocks& clocks);
    /// Whether the believed reports let the car be this far from its start by the real time now.
    bool CouldHaveCovered(float metres, double now, const PeerReach::RaceClocks& clocks) const;
    /// The least race time at which the believed reports let the car have reached its line. Only a report from short
    /// of the line bounds it: one from past the line was sent after the finish, however late the finish's own word.
    float EarliestFinishRaceSeconds(const PeerReach::RaceClocks& clocks) const;

    /// Metres that one report may lag or lead the others by through a network that delays each a little differently.
    static const float Slack;

private:
    float Farthest(double now, const PeerReach::RaceClocks& clocks) const;

    float mStartZ;
    float mLineZ;
    float mNearest, mFarthest; ///< z, as of mAt
    double mAt;
    float mShortZ;   ///< Of the last believed report from surely short of the line
    double mShortAt; ///< When it came, real time
};

} // namespace vx
