// The five kinds of layer that make up the showcase engine's sound. Each plays the audio source on its own object.
#pragma once

#include "engine/core/Random.h"
#include "vehicle/showcase/EngineSound.h"
#include "vehicle/showcase/Interfaces.h"

namespace vx {

class AudioSource;

namespace QIVVehicleController {

class SoundLayer : public Component {
public:
    float MainVolume = 1;
    float MainPitch = 1;
    /// The revs that it answers to.
    float MinRPM = 0;
    float MaxRPM = 0;

    // For the EngineSound.
    void Init(EngineSound& engineSound);
    virtual void Switch(bool /*on*/) {}
    virtual void Follow(const IEngineStates& /*engine*/) {}
    virtual void ShiftGear(bool /*upwards*/) {}

protected:
    bool IsInBand(float rpm) const { return rpm > MinRPM && rpm < MaxRPM; }
    /// Both are multiplied by the layer's main values, and the volume by the engine's too.
    void Tune(float volume, float pitch) const;
    /// Unless it is playing; true if it began.
    bool PlayOnce(float volume) const;

    Ref<AudioSource> mSource;
    Ref<EngineSound> mEngineSound;
};

/// Plays for as long as the engine's sound is on.
class LoopLayer : public SoundLayer {
public:
    void Switch(bool on) override;
};

/// The engine's tone over a band of revs. It fades in up to MinRPMAudible, and out from MaxRPMAudible.
class RPMSoundPrameter final : public LoopLayer {
public:
    float MinRPMAudible = 0, MaxRPMAudible = 0;
    float MinVolume = 0, MaxVolume = 0;
    float MinPitch = 0, MaxPitch = 0;
    EngineSound::EngineSoundType Type = EngineSound::EngineSoundType::None;

    void Follow(const IEngineStates& engine) override;

private:
    float Envelope(float rpm) const;
};

/// The gears' whine.
class TransmissionSoundPrameter final : public LoopLayer {
public:
    Curve VolumeVsSpeed = EaseInOut();
    Curve PitchVsSpeed = EaseInOut();

    void Follow(const IEngineStates& engine) override;
};

/// A pop when the throttle drops.
class ExhaustSoundParameter final : public SoundLayer {
public:
    /// Otherwise it pops for as long as the throttle stays closed.
    bool OneShot = true;
    /// Between these many seconds are cut from each end of the clip.
    float a = 0.05f, b = 0.15f;

    void Follow(const IEngineStates& engine) override;
    void OnUpdate() override;

private:
    void Pop();

    float mThrottle = 0;
    float mRPM = 0;
    bool mPlayedOnce = false;
    RandomStream mRandom;
};

/// The blow-off, once for each lift of the throttle.
class TurboSoundParameter final : public SoundLayer {
public:
    TurboSoundParameter() { MinRPM = 1000, MaxRPM = 6000; }

    /// The change of charge in one frame below which it sounds.
    float TurboDischargeThreshold = -0.002f;

    void Follow(const IEngineStates& engine) override;
};

class GearChangeSoundParameter final : public SoundLayer {
public:
    bool Upwards = false;

    void ShiftGear(bool upwards) override;
};

} // namespace QIVVehicleController
} // namespace vx
