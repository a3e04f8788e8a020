/*
 * Sets volumes straight on the sources, without SoundController. Callers pass the volume anew as
 * it changes, and a source that is already playing is not restarted.
 */
#include "vehicle/CarAudio.h"

#include "engine/audio/AudioSource.h"
#include "player/PlayerData.h"
#include "world/environment/EnvManager.h"

namespace vx::CarAudio {

float EffectsVolume() { return PlayerData::Instance().SoundLevel.Get(); }

float RaceLevel() { return EnvManager::Instance().GetSmoothSoundLevel(); }

void Play(AudioSource* source, float volume) {
    if (!source) {
        return;
    }
    source->Volume = volume;
    if (!source->IsPlaying()) {
        source->Play();
    }
}

void HoldHorn(AudioSource* horn, bool held, float volume) {
    if (!held) {
        Silence(horn);
    } else if (horn) {
        // After Silence the volume is 0, so a new press starts without a sound; the next frame
        // sets, for example, 0.8 * 0.5 = 0.4.
        Play(horn, horn->IsPlaying() ? volume * RaceLevel() : horn->Volume);
    }
}

void Silence(AudioSource* source) {
    if (source) {
        source->Volume = 0;
        source->Stop();
    }
}

} // namespace vx::CarAudio
