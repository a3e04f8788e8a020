// What no car can do: the bounds that the opponent's reports are held to, since they come from another machine.
#pragma once

namespace vx::PeerReach {

/// Metres a second. The fastest car, fully upgraded and burning nitro without end, tops out at 122 m/s (438 km/h);
/// no report may claim more than this.
inline constexpr float TopSpeedMs = 140;
/// The opponent's race may have begun before ours by as much as its ready message took to reach us, and a reliable
/// message can be sent several times over a bad network. Real seconds.
inline constexpr double StartLeadSeconds = 10;

/// The shortest race time over the whole course, at top speed from the line: anything less is a lie.
float ShortestRaceSeconds();
/// Whether the opponent can have finished at that race time, this many real seconds after our own start. Not
/// finished (99999), negative and absurd times are not finishes.
bool IsPossibleFinish(float raceSeconds, double realSecondsSinceOwnStart);

} // namespace vx::PeerReach
