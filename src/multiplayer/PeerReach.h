// What no car can do: the bounds that the opponent's reports are held to, since they come from another machine.
#pragma once

#include <optional>

namespace vx::PeerReach {

/// Metres a second. The fastest car, fully upgraded and burning nitro without end, tops out at 122 m/s (438 km/h);
/// no report may claim more than this.
inline constexpr float TopSpeedMs = 140;
/// The opponent's race may have begun before ours by as much as its ready message took to reach us, and a reliable
/// message can be sent several times over a bad network. Real seconds.
inline constexpr double StartLeadSeconds = 10;

/// The garage's performance rating of the best car, fully upgraded and tuned for it (532).
inline constexpr int MostPerformanceRating = 540;

/// Metres from its start line that a car can have covered after that many seconds of race time. The fastest car,
/// fully upgraded and burning nitro without end, covers 3,000 m in 29.7 s; this is a car that leaves the line at
/// 20 m/s and gains 15 m/s a second up to 125 m/s, ahead of it all the way.
float FarthestFromStart(float raceSeconds);
/// The shortest race time over the whole course, for that car: anything less is a lie.
float ShortestRaceSeconds();
/// Whether the opponent can have finished at that race time, this many real seconds after our own start. Not
/// finished (99999), negative and absurd times are not finishes.
bool IsPossibleFinish(float raceSeconds, double realSecondsSinceOwnStart);

/// Points in real time that bound the opponent's race clock.
struct RaceClocks {
    std::optional<double> OwnStart;   ///< When our own race began.
    std::optional<double> TheirStart; ///< When the opponent's word of its start reached us.

    /// The most race time that the opponent's clock can show at that real time: before our own start, no more than
    /// its lead.
    float TheirRaceSecondsAtMost(double now) const;
    /// The least race time that it showed when it sent a car state that reached us at that real time; 0 while
    /// nothing is known.
    float TheirRaceSecondsAtLeast(double arrival) const;
};

} // namespace vx::PeerReach
