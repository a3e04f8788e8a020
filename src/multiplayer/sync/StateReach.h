// Where the opponent's car can be by now, from where it was last reported: a report from beyond that is not believed,
// as it comes from another machine. Each believed report narrows the reach again, so that no run of reports, each a
// little too far, can carry the car away.
#pragma once

#include "multiplayer/messages/RtmMessages.h"

namespace vx {

class StateReach {
public:
    /// From a car that stands at that z, at that real time.
    explicit StateReach(float z = 0, double now = 0) : mNearest(z - Slack), mFarthest(z + Slack), mAt(now) {}

    /// Whether a car could be where the report says, at the real time now; if so, later reports are held to it.
    bool Admit(const RtmMessages::PlayerState& state, double now);

    /// Metres that one report may lag or lead the others by through a network that delays each a little differently.
    static const float Slack;

private:
    float mNearest, mFarthest; ///< z, as of mAt
    double mAt;
};

} // namespace vx
