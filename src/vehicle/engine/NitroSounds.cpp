/*
 * Sequences the nitro's sounds without any state of its own: whether each source is playing, its
 * position, pitch and volume tell how far the burn has come. Burn starts the valve, then brings in
 * the jet; Rest rewinds the jet and plays the hiss once.
 */
#include "vehicle/engine/NitroSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "vehicle/CarAudio.h"

namespace vx {

namespace {

constexpr float JetDelay = 0.2f; ///< Seconds into the valve's sound.
constexpr float PitchRise = 0.3f;
// The full rise takes 0.3 / 0.0625 = 4.8 seconds.
constexpr float PitchRisePerSecond = 0.0625f;

} // namespace

void NitroSounds::Burn(float effectsVolume) const {
    if (!Start || !Middle) {
        return;
    }
    const float level = effectsVolume * CarAudio::RaceLevel();
    if (!Start->IsPlaying() && !Middle->IsPlaying()) {
        CarAudio::Play(Start.Get(), level * StartVolume);
    }
    // Once the jet runs it keeps itself going, so the end of the valve's sound does not cut it
    // off.
    if (Start->Position() > JetDelay || Middle->IsPlaying()) {
        Middle->Pitch = Math::MoveTowards(Middle->Pitch, MiddlePitch + PitchRise, Time::Delta() * PitchRisePerSecond);
        CarAudio::Play(Middle.Get(), Math::MoveTowards(Middle->Volume, level * MiddleVolume, Time::Delta()));
    }
}

void NitroSounds::Rest(float effectsVolume) const {
    if (!Start || !Middle || !End) {
        return;
    }
    // The next burn climbs from this pitch and from silence.
    Middle->Pitch = MiddlePitch;
    Middle->Volume = 0;
    // A playing jet marks a burn that has just ended. A burn too short to start the jet therefore
    // gets no hiss, and the valve's sound plays out.
    if (Middle->IsPlaying()) {
        Start->Stop();
        Middle->Stop();
        if (!End->IsPlaying()) {
            CarAudio::Play(End.Get(), effectsVolume * CarAudio::RaceLevel() * EndVolume);
        }
    }
}

} // namespace vx
