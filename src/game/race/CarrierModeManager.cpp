/*
 * Measures the stage's goal against the car's distance, its overtakes or the score, and passes the
 * result to the gauge. Init must come first, and Resume starts the tracking. Tick finds the end of
 * distance and point goals and the passing of checkpoints, while overtakes are judged when the car
 * reports one. All goals end in Complete, which pauses the tracker for good.
 */
#include "game/race/CarrierModeManager.h"

#include "contracts/IGameManagerInterface.h"
#include "contracts/IVehicleControlInterface.h"
#include "foundation/config/Game.h"
#include "game/hud/UICarrierMultiplayerGauge.h"
#include "player/CarrierInfo.h"
#include "player/GameScenario.h"
#include "player/PlayerConfig.h"

namespace vx {

namespace {

using Goal = CarrierInfo::ECarrierInfoType;

/// A checkpoint stage starts with this many seconds more than each checkpoint gives.
constexpr int CheckPointHeadStart = 30;

} // namespace

void CarrierModeManager::Init(UICarrierMultiplayerGauge& gauge, CarrierInfo& stage, QIVTimer& remainingTime,
                              IVehicleControlInterface& vehicle, IGameManagerInterface& gameManager) {
    mGauge = gauge;
    mSelectedCarrierInfo = &stage;
    mRaceTimer = remainingTime;
    mVehicle = vehicle;
    mGameManager = gameManager;
    // With a Time of 20, a checkpoint stage starts at 50 seconds and the other goals at 20.
    remainingTime.SetInterval(stage.Time + (stage.Type == Goal::eCheckPoint ? CheckPointHeadStart : 0));
    SetUpGauge();
    if (stage.Type == Goal::eOvertake) {
        ShowProgress();
        vehicle.OnOverTakeEvent.Subscribe(this, &CarrierModeManager::OnOvertake);
    }
}

bool CarrierModeManager::RebindGauge(UICarrierMultiplayerGauge* gauge) {
    if (!gauge || !mRaceTimer || !mVehicle || !mGameManager) {
        return false;
    }
    mGauge = gauge;
    SetUpGauge();
    // Tick draws nothing during a pause, so the new gauge is filled here. Passed checkpoints and
    // the timer are left as they are.
    ShowProgress();
    return true;
}

void CarrierModeManager::Tick() {
    if (Config::Game::ExternalPause || mPausedState) {
        return;
    }
    ShowProgress();
    const Goal goal = mSelectedCarrierInfo->Type;
    if (goal == Goal::eCheckPoint && Remaining() < 0) {
        PassCheckPoint();
    } else if ((goal == Goal::eTime || goal == Goal::ePointBased) && Remaining() <= 0) {
        Complete();
    }
}

int CarrierModeManager::Remaining() const {
    const CarrierInfo& stage = *mSelectedCarrierInfo;
    switch (stage.Type) {
    case Goal::eOvertake: return stage.Count - mVehicle->GetTotalOvertake();
    case Goal::ePointBased: return stage.Count - mGameManager->Score();
    // With checkpoints 500 metres apart, two passed and 1400 metres driven, 500 * 3 - 1400 leaves
    // 100. A time goal passes no checkpoints, so Distance is its whole course.
    default: return stage.Distance * (mPassedCheckPoints + 1) - mVehicle->GetDistanceMeters();
    }
}

void CarrierModeManager::SetUpGauge() const {
    const CarrierInfo& stage = *mSelectedCarrierInfo;
    mGauge->SetGaugeMode(false, false, stage.Type, Config::GameUtils::GetCarrierModeStrings(stage).RaceInfo,
                         GameScenario::Instance().Vehicle(), stage.Distance, stage.Time, stage.Count);
}

void CarrierModeManager::ShowProgress() const {
    const float seconds = mRaceTimer->Value();
    switch (mSelectedCarrierInfo->Type) {
    case Goal::eCheckPoint: mGauge->UpdateCheckpointRace(mVehicle->GetDistanceMeters(), Remaining(), seconds); break;
    case Goal::eTime: mGauge->UpdateTimeRace(Remaining(), seconds); break;
    case Goal::eOvertake: mGauge->UpdateOvertakeRace(Remaining(), seconds); break;
    case Goal::ePointBased: mGauge->UpdatePointBasedRace(Remaining(), seconds); break;
    }
}

void CarrierModeManager::PassCheckPoint() {
    const CarrierInfo& stage = *mSelectedCarrierInfo;
    // The last checkpoint is the finish and adds no time: with a Count of 3, two passes extend the
    // timer and the third completes the stage.
    if (mPassedCheckPoints >= stage.Count - 1) {
        Complete();
        return;
    }
    ++mPassedCheckPoints;
    mRaceTimer->SetValue(double{mRaceTimer->Value()} + stage.Time);
    mGauge->AddTime(0.3f, 2, stage.Time);
    OnCheckPointEvent.Fire();
}

void CarrierModeManager::OnOvertake(bool /*isRight*/) {
    // Completing also pauses, so further overtakes cannot complete the stage again.
    if (!mPausedState && Remaining() <= 0) {
        Complete();
    }
}

void CarrierModeManager::Complete() {
    CarrierInfo& stage = *mSelectedCarrierInfo;
    // Both are set before the event fires, and Resume keeps a completed tracker paused, so a
    // listener that resumes it cannot cause a second completion.
    mCompleted = mPausedState = true;
    // Exactly BonusTime seconds left still earns the bonus. A stage that has already given it does
    // not give it again.
    mCompletedWithBonus =
        mRaceTimer->Value() >= float(stage.BonusTime) && !stage.DoneWithBonus.Get() && !mBonusCancelled;
    if (mCompletedWithBonus) {
        stage.DoneWithBonus.Set(true);
    }
    OnCompletedEvent.Fire(mCompletedWithBonus);
}

} // namespace vx
