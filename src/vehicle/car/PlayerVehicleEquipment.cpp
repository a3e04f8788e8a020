/*
 * Connects the car to its fittings: nitro, lights, horn, body parts, mirror and the engine's
 * readings. Most calls go straight to a component that may be absent, and the readers then answer
 * false, zero or an empty string. The nitro setters and the setup accessors have no such fallback
 * and need their component in place. SetPartsEnabledState is the one place that switches interior,
 * mirror, parts and glass together for a view.
 */
#include "vehicle/car/PlayerVehicleController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "player/PlayerConfig.h"
#include "vehicle/CarAudio.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/engine/EngineSimulator.h"
#include "vehicle/engine/ExhaustFireParticleAdjuster.h"
#include "vehicle/parts/PlayerVehicleLightController.h"
#include "vehicle/parts/PlayerVehiclePartEnabler.h"
#include "vehicle/setup/PlayerVehicleSetup.h"
#include "vehicle/setup/PlayerVehicleShaderAdjustment.h"

namespace vx {

namespace {

/// Real seconds that the garage's mirror draws for. The first time, the showroom is still coming in.
float sTurnOffMirrorTime = 1.5f;
constexpr float LaterTurnOffMirrorTime = 0.3f;

} // namespace

void PlayerVehicleController::UseNitro(bool use) {
    mEngine->UseNitro(use);
    // Asks the engine whether nitro really burns, so a request it turns down does not count. Once
    // true, the flag stays true until the counters are replaced.
    mCounters.NitroUsed = mCounters.NitroUsed || UsingNitro();
}

bool PlayerVehicleController::UsingNitro() const { return mEngine && mEngine->UsingNitro(); }

void PlayerVehicleController::SetNitroLevel(float level, bool silent) { mEngine->SetNitroLevel(level, silent); }

float PlayerVehicleController::GetNitroLevel() const { return mEngine ? mEngine->GetNitroLevel() : 0; }

void PlayerVehicleController::SetSelector(bool on) {
    if (mLights) {
        mLights->SetSelector(on);
    }
    // Kept even for a car without lights, for which GetSelector answers false.
    mSelector = on;
    // The horn sounds for as long as the selector is held. A horn volume of 0.8 with effects at
    // 0.5 plays at 0.4.
    CarAudio::HoldHorn(HornaSound.Get(), on, HornaSoundVolume * mSoundEffectVolume);
}

bool PlayerVehicleController::GetSelector() const { return mLights && mLights->GetSelector(); }

void PlayerVehicleController::SetLights(bool on) {
    if (mLights) {
        mLights->SetLights(on);
    }
}

bool PlayerVehicleController::LampState() const { return mLights && mLights->LampState(); }

bool PlayerVehicleController::GetBrakeLights() const { return mLights && mLights->GetBrakeLights(); }

bool PlayerVehicleController::GetExhaustFireActive() const { return mExhaust && mExhaust->GearShiftEffect->IsActive(); }

bool PlayerVehicleController::GetExplosionActive() const {
    return ExplostionTransform && ExplostionTransform->IsActive();
}

void PlayerVehicleController::SetPartsEnabledState(EPartsView view) {
    const bool isInside = view == EPartsView::eInterior;
    if (mInterior) {
        mInterior->SetEnabled(isInside);
    }
    // Without parts only the interior view goes on, so the other views leave that car's mirror and
    // glass as they were.
    if (!mParts && !isInside) {
        return;
    }
    SetMirrorEnabled(isInside, view == EPartsView::eGarage);
    if (mParts) {
        switch (view) {
        case EPartsView::eInterior: mParts->SetInterriorEnabled(); break;
        case EPartsView::eExterior: mParts->SetExterriorEnabled(); break;
        case EPartsView::eHood: mParts->SetHoodEnabled(); break;
        case EPartsView::eGarage: mParts->SetGarageEnabled(); break;
        // The multiplayer parts come on top of the usual exterior set, hence the two calls.
        case EPartsView::eOnlineExterior:
            mParts->SetExterriorEnabled();
            mParts->SetMultiplayerExterriorEnabled(true);
            break;
        }
    }
    if (mShaders) {
        mShaders->AdjustGlassShaders(view);
    }
}

// Material 0 shows the camera's picture and material 1 replaces it when the mirror is off. A
// one-shot draws even with mirrors disabled in the graphics options, then stops the camera but
// keeps material 0.
void PlayerVehicleController::SetMirrorEnabled(bool enabled, bool oneShot) {
    if (MirrorMaterials.size() != 2 || !Mirror || !MirrorCamera) {
        return;
    }
    const bool isLive = oneShot || (enabled && Config::Game::Graphics::MirrorsEnabled());
    Mirror->Get<MeshRenderer>()->SetSharedMaterial(MirrorMaterials[isLive ? 0 : 1]);
    if (oneShot) {
        // The exchange hands out the current delay and stores the short one for the next time.
        DelayedInvoke(this, std::exchange(sTurnOffMirrorTime, LaterTurnOffMirrorTime),
                      [this] { MirrorCamera->SetActive(false); });
    } else {
        MirrorCamera->SetActive(isLive);
    }
}

std::string PlayerVehicleController::GetGearStr() const { return mEngine ? mEngine->GetGearStr() : ""; }

bool PlayerVehicleController::NeedShiftUp() const { return mEngine && mEngine->NeedShiftUp(); }

bool PlayerVehicleController::NeedShiftDown() const { return mEngine && mEngine->NeedShiftDown(); }

// Zero without an engine, as are the limits below, so a caller that divides by one of them must
// allow for it.
float PlayerVehicleController::GetRPM() const { return mEngine ? mEngine->RPM() : 0; }

float PlayerVehicleController::GetMaxRPM() const { return mEngine ? mEngine->MaxEngineRPM : 0; }

float PlayerVehicleController::GetRedLineRPM() const { return mEngine ? mEngine->RedLineRPM : 0; }

float PlayerVehicleController::GetGaugeMaxRPM() const { return mEngine ? mEngine->MaxGaugeRPM : 0; }

IVehicleSetupInterface& PlayerVehicleController::VehicleSetup() const { return *mSetup; }

float PlayerVehicleController::Mass() const { return mSetup->Mass; }

} // namespace vx
