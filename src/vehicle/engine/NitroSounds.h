// The nitro's three sounds: the valve that opens, the jet that rises in pitch, and the hiss at the end.
#pragma once

#include "engine/core/Ref.h"

namespace vx {

class AudioSource;

struct NitroSounds {
    Ref<AudioSource> Start;
    Ref<AudioSource> Middle;
    Ref<AudioSource> End;
    float StartVolume = 1;
    float MiddleVolume = 1;
    float EndVolume = 1;
    float MiddlePitch = 1; ///< Where the jet begins.

    /// One of the two is called in every frame.
    void Burn(float effectsVolume) const;
    void Rest(float effectsVolume) const;
};

} // namespace vx
