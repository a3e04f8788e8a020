// A traffic car's horn: fades its source in and out, and breaks the sound into one of a few impatient rhythms.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/timers/SignalBlocks.h"

namespace vx {

class AudioSource;
class VehicleManager;

class AIVehicleHorn {
public:
    struct Wish {
        bool Pressed = false;  ///< While flashing at a car; the horn then goes on a little longer.
        bool Startled = false; ///< Just after being hit.
        bool Audible = false;
    };

    Ref<AudioSource> HornaSound;
    float HornaSoundVolume = 1;
    bool TruckHorn = false; ///< One long blast, without a rhythm.

    /// Takes the player's effects volume; with next to none, the horn is dropped for good.
    void SetEffectsVolume(float volume);
    /// Lets the source work only while the car is near.
    void SetNear(bool near);
    bool IsPlaying() const;
    void Run(const Wish& wish, const VehicleManager& settings, float dT);
    void Reset() { mHornDashedTimer = 0; }

private:
    static constexpr float HoldSeconds = 0.8f;

    void Sound(AudioSource& source, bool held, float dT);
    void FadeOut(AudioSource& source, float dT);

    QIVOffDelayTimerOld mHornDelay{HoldSeconds};
    int mHornType = 0;
    float mHornDashedTimer = 0; ///< Seconds since the sound began.
    float mSoundEffectVolume = 1;
};

} // namespace vx
