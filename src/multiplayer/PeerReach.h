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

/// Real seconds that a car state may have been on its way: two hops of the worst network that a race holds up under,
/// 400 ms each with their jitter, a frame at either end, and room to spare for a machine that is slow for a moment.
inline constexpr double StateTransitSeconds = 1.5;
/// The longest that an honest game goes unheard while its link lives, in real seconds: the relay drops a game that is
/// silent for its limit, noticing within a sweep, and the last state before the silence may have come quickly and the
/// first after it slowly.
double LongestSilenceSeconds();

/// The garage's performance rating of the best car, fully upgraded and tuned for it (532).
inline constexpr int MostPerformanceRating = 540;

/// Metres from its start line that a car can have covered after that many seconds of race time. The fastest car,
/// fully upgraded and burning nitro without end, covers 3,000 m in 29.7 s; this is a car that leaves the line at
/// 20 m/s and gains 15 m/s a second up to 125 m/s, ahead of it all the way.
float FarthestFromStart(float raceSeconds);
/// Metres that a car going at that speed can cover in that many seconds of race time, gaining speed as fast as that
/// car does and a little faster, up to the top speed.
float FarthestFrom(float speedMs, float raceSeconds);
/// The most that a car's speed can rise in that many seconds of race time, in m/s.
float MostGain(float raceSeconds);
/// The least race time in which that car covers so many metres from its start.
float ShortestSecondsFor(float metres);
/// The shortest race time over the whole course, for that car: anything less is a lie.
float ShortestRaceSeconds();
/// Whether a car can have finished at that race time. Not finished (99999), negative and absurd times are not
/// finishes. A time that our own clock has not reached yet may still be one, as our clock may have stood still while
/// the other's ran; and it is no better for a liar than a lower time.
bool IsPossibleFinish(float raceSeconds);

/// Points in real time that bound the opponent's race clock.
struct RaceClocks {
    std::optional<double> OwnStart;   ///< When our own race began.
    std::optional<double> TheirStart; ///< When the opponent's word of its start reached us.

    /// The most race time that the opponent's clock can show at that real time: none before our own start, which
    /// it may lead by no more than its lead.
    float TheirRaceSecondsAtMost(double now) const;
    /// The least race time that it showed when it sent a car state that reached us at that real time, if its clock
    /// may have stood still for that many real seconds since its start; 0 while nothing is known.
    float TheirRaceSecondsAtLeast(double arrival, double stillSeconds = 0) const;
    /// From when gaps in the opponent's states count as time in which its clock may have stood still: the first that
    /// we knew of a start, ours or theirs.
    std::optional<double> FirstStart() const;
};

} // namespace vx::PeerReach
