// The race car's voice: three loops whose pitch and volume follow the revs and the throttle.
#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace vx {

class AudioSource;
class EngineSimulator;

class EngineSound final : public Component {
public:
    // Three loops. Pitches run from idle to the rev limit; so do volumes, except that the low loop's runs from
    // its MaxVol to its MinVol.
    /// Heard only under load.
    Ref<AudioSource> EngineThrottleSource;
    float EngineThrottleMinPitch = 1, EngineThrottleMaxPitch = 1;
    float EngineThrottleMinVol = 0, EngineThrottleMaxVol = 1;
    Ref<AudioSource> EngineLowRPMSource;
    float EngineLowRPMMinPitch = 1, EngineLowRPMMaxPitch = 1;
    float EngineLowRPMMinVol = 0, EngineLowRPMMaxVol = 1;
    Ref<AudioSource> EngineHighRPMSource;
    float EngineHighRPMMinPitch = 1, EngineHighRPMMaxPitch = 1;
    float EngineHighRPMMinVol = 0, EngineHighRPMMaxVol = 1;
    /// The jitter that keeps steady revs from sounding frozen.
    float RPMNoise = 10;

    float EngineRPM() const;
    float GetVolume() const;

    void OnCreate() override;
    void OnFirstFrame() override { OnUpdate(); }
    void OnUpdate() override;

private:
    Ref<EngineSimulator> mEngineSimulator;
    bool mGarageMode = false;
    float mEngineSoundLevel = 0;
    float mMotorInput = 0;
    float mMotorInputVelocity = 0;
    float mOnRpm = 0;     ///< The throttle layer's revs, with the fine jitter.
    float mEngineRPM = 0; ///< The other layers', with the coarse jitter too.
    RandomStream mNoise;
};

} // namespace vx
