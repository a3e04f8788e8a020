/*
 * Lights and hides the exhaust flames and sets their particle speed from the car's speed. A car
 * given to Init drives them through its gear and nitro events, which are ignored for views from
 * inside or the hood; an opponent is driven by direct calls instead. Both routes end in
 * MatchSpeed, so one of the two Init methods must run first.
 */
#include "vehicle/engine/ExhaustFireParticleAdjuster.h"

#include "contracts/IOpponentVehicle.h"
#include "contracts/IVehicleControlInterface.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "vehicle/CameraViews.h"

namespace vx {

namespace {

constexpr float FlameSpeedMs = 3;
constexpr int UpshiftFlamePercent = 50;

} // namespace

void ExhaustFireParticleAdjuster::Init(IVehicleControlInterface& vehicle) {
    mVehicle = vehicle;
    vehicle.OnShiftGearEvent.Subscribe(this, &ExhaustFireParticleAdjuster::OnShiftGear);
    vehicle.OnNitroEvent.Subscribe(this, &ExhaustFireParticleAdjuster::OnNitro);
    Reset();
}

void ExhaustFireParticleAdjuster::InitOpponent(IOpponentVehicle& vehicle) {
    mOpponent = vehicle;
    Reset();
}

void ExhaustFireParticleAdjuster::Reset() {
    GearShiftEffect->SetActive(false);
    NitrousEffect->SetActive(false);
    // Starting from neutral makes the first forward gear count as an upshift.
    mCurrentGear = Gears::Neutral;
}

// No timer runs here: the flame stays lit until the caller passes false.
void ExhaustFireParticleAdjuster::SetExhaustOpponent(bool enabled) {
    MatchSpeed(GearShiftEffectParticles);
    GearShiftEffect->SetActive(enabled);
}

void ExhaustFireParticleAdjuster::OnUpdate() {
    // The nitro jet can outlast changes of speed, so it is matched in every update; the short
    // shift flame is matched once, when lit.
    if (mNitoEffectActive) {
        MatchSpeed(NitrousEffectParticles);
    }
}

void ExhaustFireParticleAdjuster::OnShiftGear(int gear) {
    // Returning early leaves mCurrentGear as it was. If fifth was the last gear seen and the car
    // drops to third unseen, a later shift to fourth counts as a downshift.
    if (IsOutOfSight()) {
        GearShiftEffect->SetActive(false);
        return;
    }
    // A downshift always spits; an upshift does so about half the time.
    if (gear < mCurrentGear || Random::Range(0, 100) < UpshiftFlamePercent) {
        MatchSpeed(GearShiftEffectParticles);
        GearShiftEffect->SetActive(true);
        DelayedInvoke(this, GearShiftEffectLength, [this] { GearShiftEffect->SetActive(false); });
    }
    mCurrentGear = gear;
}

void ExhaustFireParticleAdjuster::OnNitro(bool active) { ShowNitro(active && !IsOutOfSight()); }

void ExhaustFireParticleAdjuster::ShowNitro(bool show) {
    MatchSpeed(NitrousEffectParticles);
    NitrousEffect->SetActive(show);
    mNitoEffectActive = show;
}

// Needs mVehicle, which InitOpponent does not set; only the handlers that Init subscribes call it.
bool ExhaustFireParticleAdjuster::IsOutOfSight() const {
    return mVehicle->CameraMode() == CameraViews::Inside || mVehicle->CameraMode() == CameraViews::Hood;
}

void ExhaustFireParticleAdjuster::MatchSpeed(const std::vector<Ref<ParticleEmitter>>& emitters) const {
    const float carSpeed = mOpponent ? mOpponent->GetSpeedMs() : mVehicle->GetSpeedMs();
    for (const auto& emitter : emitters) {
        // The car's speed is subtracted: at 20 m/s the start speed is 3 - 20 = -17.
        emitter->SetStartSpeed(FlameSpeedMs - carSpeed);
    }
}

} // namespace vx
