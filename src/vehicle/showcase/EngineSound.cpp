/*
 * Passes the engine's state to the sound layers on each frame while sound is on, and gear shifts
 * as they are announced. It also keeps what the layers can ask for: volumes by load, and a running
 * average of the turbo's change. OnCreate gives each layer its Init before the first Switch.
 */
#include "vehicle/showcase/EngineSound.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "vehicle/CarAudio.h"
#include "vehicle/showcase/SoundLayers.h"

#include <numeric>

namespace vx::QIVVehicleController {

void EngineSound::OnCreate() {
    Owner().Get<IEngineSoundInterface>()->OnShiftGearEvent.Subscribe(this, &EngineSound::OnShiftGearEvent);
    mVehicleStates = Owner().Get<IVehicleStates>();
    for (SoundLayer* layer : Owner().GetAllInChildren<SoundLayer>(Search::eAll)) {
        layer->Init(*this);
        mLayers.emplace_back(layer);
    }
    SetSoundEnabled(false);
}

// Read here and not in OnCreate, because EngineSimulator can answer Gear() only once its own
// OnCreate has found the gearbox.
void EngineSound::OnFirstFrame() { mCurrentGear = mVehicleStates->EngineState().Gear(); }

void EngineSound::OnUpdate() {
    if (!mSoundEnabled) {
        return;
    }
    const IEngineStates& engine = mVehicleStates->EngineState();
    if (Time::Delta() > 0) {
        const float change = engine.TurboCharge() - std::exchange(mTurboCharge, engine.TurboCharge());
        mTurboRates[mTurboRateCount++ % mTurboRates.size()] = change / Time::Delta();
    }
    for (const auto& layer : mLayers) {
        layer->Follow(engine);
    }
}

void EngineSound::SetSoundEnabled(bool enabled) {
    for (const auto& layer : mLayers) {
        layer->Switch(enabled);
    }
    mSoundEnabled = enabled;
    OnUpdate();
}

float EngineSound::GetSoundLevel() const { return EngineVolume * CarAudio::EffectsVolume(); }

float EngineSound::CalculateSoundTypeVolume(EngineSoundType type) const {
    if (type == EngineSoundType::None) {
        return 1;
    }
    const float load = ThorttleCurve.Evaluate(mVehicleStates->EngineState().EngineThrottle());
    // The two types share the volume: a load of 0.7 gives 0.7 on throttle and 0.3 off it.
    return type == EngineSoundType::OnThrottle ? load : 1 - load;
}

float EngineSound::GetTurboChargeRamp() const {
    // Until 13 frames are in, the unused slots are 0 and only the filled ones are counted. At
    // least 1 is used, so an empty record gives 0 and not a division by zero.
    const size_t count = Math::Clamp(mTurboRateCount, size_t{1}, mTurboRates.size());
    return std::accumulate(mTurboRates.begin(), mTurboRates.end(), 0.0f) / float(count);
}

void EngineSound::OnShiftGearEvent(int gear) {
    for (const auto& layer : mLayers) {
        // The old gear must still be stored here, as it tells an upshift from a downshift.
        layer->ShiftGear(mCurrentGear < gear);
    }
    mCurrentGear = gear;
}

} // namespace vx::QIVVehicleController
