// How the cars' components play their sounds. Every function accepts a missing source.
#pragma once

namespace vx {

class AudioSource;

namespace CarAudio {

/// A car that is made while the player's effects volume is below this stays silent for its whole life.
inline constexpr float SilentBelow = 0.05f;

/// The player's setting, 0 to 1.
float EffectsVolume();
/// The level that fades every sound of a race in and out.
float RaceLevel();

/// Sets the volume, and starts the sound unless it is playing.
void Play(AudioSource* source, float volume);
/// Sounds the horn while it is held. It takes its volume from the second frame on.
void HoldHorn(AudioSource* horn, bool held, float volume);
void Silence(AudioSource* source);

} // namespace CarAudio
} // namespace vx
