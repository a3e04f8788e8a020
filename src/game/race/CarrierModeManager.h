// Watches a career stage's goal during the race, feeds its gauge, and says when it is met and whether in good time.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/timers/QIVTimer.h"

namespace vx {

class CarrierInfo;
class IGameManagerInterface;
class IVehicleControlInterface;
class UICarrierMultiplayerGauge;

class CarrierModeManager final : public Component {
public:
    Event<> OnCheckPointEvent;
    /// Once, with whether the time bonus was earned.
    Event<bool> OnCompletedEvent;

    /// Sets the timer to the stage's time. The tracker starts paused.
    void Init(UICarrierMultiplayerGauge& gauge, CarrierInfo& stage, QIVTimer& remainingTime,
              IVehicleControlInterface& vehicle, IGameManagerInterface& gameManager);
    /// For a HUD that takes over. False, and nothing changes, without a gauge or before Init.
    bool RebindGauge(UICarrierMultiplayerGauge* gauge);
    void Tick();
    void Pause() { mPausedState = true; }
    void Resume() { mPausedState = mCompleted; }
    /// Time that was bought earns no bonus.
    void CancelBonus() { mBonusCancelled = true; }

    bool Completed() const { return mCompleted; }
    bool CompletedWithBonus() const { return mCompletedWithBonus; }

private:
    /// Metres to the next checkpoint or to the finish, or the overtakes or points still wanted.
    int Remaining() const;
    void SetUpGauge() const;
    void ShowProgress() const;
    void PassCheckPoint();
    void OnOvertake(bool isRight);
    void Complete();

    Ref<UICarrierMultiplayerGauge> mGauge;
    CarrierInfo* mSelectedCarrierInfo = nullptr;
    Ref<QIVTimer> mRaceTimer;
    Ref<IVehicleControlInterface> mVehicle;
    Ref<IGameManagerInterface> mGameManager;
    int mPassedCheckPoints = 0;
    bool mPausedState = true;
    bool mCompleted = false;
    bool mCompletedWithBonus = false;
    bool mBonusCancelled = false;
};

} // namespace vx
