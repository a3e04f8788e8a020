// The race car's voice: three loops whose pitch and volume follow the revs and the throttle.
#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace vx {

class AudioSource;
class EngineSimulator;

class EngineSound final : public Component {
public:
    /// Pitches run from idle to the rev limit. So do volumes, except that the low layer runs from MaxVol to MinVol.
    struct Layer {
        Ref<AudioSource> Source;
        float MinPitch = 1;
        float MaxPitch = 1;
        float MinVol = 0;
        float MaxVol = 1;
    };

    Layer EngineThrottle; ///< Heard only under load.
    Layer EngineLowRPM;
    Layer EngineHighRPM;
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
