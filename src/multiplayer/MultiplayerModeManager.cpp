/*
 * Draws both cars on the HUD's gauge at each Tick and reports when the player's distance passes
 * RaceDistance. Init supplies the gauge and the cars, and without a vehicle Tick does nothing.
 * RebindGauge sets up a new gauge and draws at once, so it is right even while ticks are paused.
 */
#include "multiplayer/MultiplayerModeManager.h"

#include "contracts/IVehicleControlInterface.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "foundation/config/Multiplayer.h"
#include "localisation/LocalizedStringBuilder.h"
#include "multiplayer/IMultiplayerGauge.h"
#include "player/GameScenario.h"
#include "vehicle/opponent/OpponentVehicleController.h"

namespace vx {
namespace {

using Config::Game::Multiplayer::RaceDistance;

// What the gauge can show, in metres: along the road, and across it.
constexpr Vec2 LeastMarker{-2000, -7};
constexpr Vec2 MostMarker{20000, 7};
// The gauge asks for a career stage's time and count, and shows neither online.
constexpr int NominalTime = 100, NominalCount = 10;

// Each axis is clamped by itself: 25000 m at x = 9 becomes (20000, 7), while 350 m at x = -3 stays
// as it is.
Vec2 Marker(int distance, const Object& car) {
    return glm::clamp(Vec2{float(distance), car.Position().x}, LeastMarker, MostMarker);
}

} // namespace

void MultiplayerModeManager::Init(IMultiplayerGauge* gauge, IVehicleControlInterface* vehicle,
                                  OpponentVehicleController* opponentVehicle) {
    mGauge = gauge;
    mVehicle = vehicle;
    mOpponentVehicle = opponentVehicle;
    SetUpGauge();
}

bool MultiplayerModeManager::RebindGauge(IMultiplayerGauge* gauge) {
    // Checked before anything changes, so a refusal leaves the old gauge in place.
    if (!gauge || !mVehicle || !mOpponentVehicle) {
        return false;
    }
    mGauge = gauge;
    SetUpGauge();
    DrawMarkers();
    return true;
}

void MultiplayerModeManager::Tick() {
    if (Config::Game::ExternalPause || mPausedState || !mVehicle) {
        return;
    }
    DrawMarkers();
    if (mVehicle->GetDistanceMeters() > RaceDistance) {
        OnCompletedEvent.Fire();
        // Later ticks now return early, so the event isn't repeated unless Resume is called.
        mPausedState = true;
    }
}

void MultiplayerModeManager::SetUpGauge() const {
    if (mGauge) {
        mGauge->SetGaugeMode(true, false, CarrierInfo::ECarrierInfoType::eCheckPoint,
                             LocalizedStringBuilder::WinTheRace(), GameScenario::Instance().Vehicle(), RaceDistance,
                             NominalTime, NominalCount);
    }
}

void MultiplayerModeManager::DrawMarkers() const {
    // The player's vehicle isn't tested here: both callers return before this when it is missing.
    if (mGauge && mOpponentVehicle) {
        mGauge->UpdateMultiplayerRace(Marker(mVehicle->GetDistanceMeters(), mVehicle->GetTrasnform()),
                                      Marker(mOpponentVehicle->GetDistanceMeters(), mOpponentVehicle->GetTransform()));
    }
}

} // namespace vx
