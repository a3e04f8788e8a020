// Where the opponent's car can be by now, from its last believed report: a report from beyond that is not believed, as
// it comes from another machine. A car goes no way but forward, gains speed no faster than the quickest car can, and
// the reach grows from the last believed report only for as long as an honest game can be silent while its link
// lives; after that the car is held where it was last believed. Each believed report narrows the reach again, so that
// no run of reports, each a little too far, can carry the car away, and none can go faster than the fastest car could
// from the start. Nothing moves it before the start.
//
// Our own clock may miss time, as when our process or machine stood still: the reports that waited for us then come
// together. An honest game reports its car no more often than every tenth of a second of its own clock, so each report
// heard counts as that much time of the other's, where ours shows less.
//
// The believed reports also bound the opponent's race clock from below, as they were sent: by the real time that they
// took to come, less every gap in them, where a game that froze or ran on slow frames may have held its clock; and by
// the race time that the way between them takes at the speeds that they report, a little faster, which no gap
// shortens.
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
    /// Race seconds that the way between two reports takes at least, for a car that reported those speeds at either
    /// end: at the higher of them, a little faster, as its speed may have peaked between them.
    static float LeastPaceSeconds(float metres, float fromSpeedMs, float toSpeedMs);

private:
    /// A believed report, as a point from which the time of the other's clock is measured.
    struct Mark {
        double At = 0;       ///< Real time, as our clock showed it
        long long Heard = 0; ///< Reports heard by then, that one included
    };
    /// Real seconds of the other's clock since the mark: as ours shows them, or a tenth for each report heard since.
    double Since(const Mark& mark, double now) const;
    float Farthest(double now, const PeerReach::RaceClocks& clocks) const;
    /// Real seconds since the last believed report in which the car may have moved: none before our own start, and
    /// no more than an honest game's longest silence.
    double MovingSeconds(double now, const PeerReach::RaceClocks& clocks) const;
    /// The fastest that the car can go by now.
    float TopSpeedBy(double now, const PeerReach::RaceClocks& clocks) const;

    float mStartZ;
    float mLineZ;
    float mZ;                ///< Of the last believed report
    float mSpeed = 0;        ///< Of the last believed report
    float mFarthest;         ///< z, as of mAt
    std::optional<Mark> mAt; ///< When the last believed report came
    long long mHeard = 0;    ///< Reports heard, believed or not
    float mSlowest = 0;      ///< m/s: the speed of the believed report that bounds the speed since, as of mSlowestAt
    Mark mSlowestAt;
    std::optional<double> mLatestStart; ///< Real time: the latest that the other's race can have begun, by its reports
    float mLeastRace = 0;               ///< Race seconds, as the last believed report was sent
    double mGaps = 0;                   ///< Real seconds of gaps in the reports in which the clock may have stood still
    float mShortZ;                      ///< Of the last believed report from surely short of the line
    float mShortLeastRace = 0;
};

} // namespace vx
