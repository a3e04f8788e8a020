/*
 * Turns the engine's revs and motor input into pitch and volume for three loops on every update.
 * The revs are jittered and averaged into two separate values, one for the throttle loop and one
 * for the other two, and each is scaled so that idle is 0 and the rev limit is 1. Play then maps
 * those shares onto each loop's own limits. In the garage the component switches itself off at its
 * first update.
 */
#include "vehicle/engine/EngineSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/config/GameUtils.h"
#include "vehicle/CarAudio.h"
#include "vehicle/engine/EngineSimulator.h"

namespace vx {

namespace {

/// One loop's figures.
struct Layer {
    // Refers to the component's own Ref, so a Layer should live no longer than the call it is
    // built for.
    const Ref<AudioSource>& Source;
    float MinPitch, MaxPitch, MinVol, MaxVol;
};

// The shares are not held to 0..1, so the limiter's overshoot is heard.
void Play(const Layer& layer, float pitchShare, float volumeShare, float level) {
    layer.Source->Pitch = glm::mix(layer.MinPitch, layer.MaxPitch, pitchShare);
    // Revs under idle, or over the limit for the low loop, can push the mixed volume below zero;
    // the floor turns that into silence.
    CarAudio::Play(layer.Source.Get(), std::max(0.0f, level * glm::mix(layer.MinVol, layer.MaxVol, volumeShare)));
}

} // namespace

float EngineSound::EngineRPM() const { return mEngineSimulator->RPM(); }

float EngineSound::GetVolume() const { return mEngineSoundLevel * CarAudio::RaceLevel(); }

void EngineSound::OnCreate() {
    mEngineSimulator = Owner().Get<EngineSimulator>();
    mGarageMode = Config::GameUtils::IsGarageScene();
    mEngineSoundLevel = CarAudio::EffectsVolume();
}

void EngineSound::OnUpdate() {
    if (mGarageMode) {
        SetEnabled(false);
        return;
    }
    if (mEngineSoundLevel < CarAudio::SilentBelow) {
        return;
    }
    const EngineSimulator& engine = *mEngineSimulator;
    // With RPMNoise at 10, fine strays by up to 2 rpm and coarse by up to 50 more.
    const float fine = engine.RPM() + mNoise.Range(-RPMNoise / 5, RPMNoise / 5);
    const float coarse = fine + mNoise.Range(-RPMNoise * 5, RPMNoise * 5);
    // Half the gap closes per update, whatever its length: a jump from 1000 to 2000 rpm gives
    // 1500, then 1750.
    mOnRpm = (mOnRpm + fine) / 2;
    mEngineRPM = (mEngineRPM + coarse) / 2;
    mMotorInput = Math::SmoothDamp(mMotorInput, engine.GetMotorInput(), mMotorInputVelocity, 0.2f, Time::Delta());

    // MaxEngineRPM must differ from MinEngineRPM, as both shares divide by this.
    const float range = engine.MaxEngineRPM - engine.MinEngineRPM;
    const float revs = (mEngineRPM - engine.MinEngineRPM) / range;
    const float loadedRevs = (mOnRpm - engine.MinEngineRPM) / range;
    const float level = GetVolume();
    Play({EngineThrottleSource, EngineThrottleMinPitch, EngineThrottleMaxPitch, EngineThrottleMinVol,
          EngineThrottleMaxVol},
         loadedRevs, loadedRevs, level * mMotorInput);
    Play({EngineHighRPMSource, EngineHighRPMMinPitch, EngineHighRPMMaxPitch, EngineHighRPMMinVol, EngineHighRPMMaxVol},
         revs, revs, level);
    Play({EngineLowRPMSource, EngineLowRPMMinPitch, EngineLowRPMMaxPitch, EngineLowRPMMinVol, EngineLowRPMMaxVol}, revs,
         1 - revs, level);
}

} // namespace vx
