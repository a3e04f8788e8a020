// Where the opponent's car can be by now, from its last believed report: a report from beyond that is not believed, as
// it comes from another machine. A car goes no way but forward, gains speed no faster than the quickest car can, and
// the reach grows from the last believed report only for as long as an honest game can be silent while its link
// lives; after that the car is held where it was last believed. Each believed report narrows the reach again, so that
// no run of reports, each a little too far, can carry the car away, and none can go faster than the fastest car could
// from the start. Nothing moves it before the start.
//
// The believed reports also bound the opponent's race clock from below, as they were sent: by the real time that they
// took to come, less every gap in them, where a game that froze or ran on slow frames may have held its clock; and by
// the race time that the way between them takes at the top speed.
#pragma once

#include "multiplayer/PeerReach.h"
#include "multiplayer/messages/RtmMessages.h"

namespace vx {

class StateReach {
public:
    /// From a car that stands at that z, its start, with its finish line that many metres on.
    explicit StateReach(float z = 0, float courseMetres = 0)
        : mStartZ(z), mLineZ(z + courseMetres), mZ(z), mFarthest(z + Slack), mShortZ(z) {}

    /// Whether a car could be where the report says, at the real time now; if so, later reports are held to it.
    bool Admit(const RtmMessages::PlayerState& state, double now, const PeerReach::RaceClocks& clocks);
    /// Whether the believed reports let the car be this far from its start by the real time now.
    bool CouldHaveCovered(float metres, double now, const PeerReach::RaceClocks& clocks) const;
    /// The least race time at which the believed reports let the car have reached its line. Only a report from short
    /// of the line bounds it: one from past the line was sent after the finish, however late the finish's own word.
    float EarliestFinishRaceSeconds() const;
    /// The least race time that the opponent's clock showed when it sent the last believed report.
    float LeastRaceSeconds() const { return mLeastRace; }
    /// Whether the car has been held where it was last believed for longer than an honest game can be silent.
    bool IsHeld(double now, const PeerReach::RaceClocks& clocks) const;
    /// The last believed report's z and speed.
    float BelievedZ() const { return mZ; }
    float BelievedSpeed() const { return mSpeed; }

    /// Metres that one report may lag or lead the others by through a network that delays each a little differently.
    static const float Slack;

private:
    float Farthest(double now, const PeerReach::RaceClocks& clocks) const;
    /// Real seconds since the last believed report in which the car may have moved: none before our own start, and
    /// no more than an honest game's longest silence.
    double MovingSeconds(double now, const PeerReach::RaceClocks& clocks) const;

    float mStartZ;
    float mLineZ;
    float mZ;                  ///< Of the last believed report
    float mSpeed = 0;          ///< Of the last believed report
    float mFarthest;           ///< z, as of mAt
    float mFrameFarthest = 0;  ///< z, as it stood before the first believed report of mAt
    std::optional<double> mAt; ///< When the last believed report came, real time
    float mLeastRace = 0;      ///< Race seconds, as the last believed report was sent
    double mGaps = 0;          ///< Real seconds of gaps in the reports in which the clock may have stood still
    float mShortZ;             ///< Of the last believed report from surely short of the line
    float mShortLeastRace = 0;
};

} // namespace vx
