// The lucky wheel: rev the engine and let go to spin it. Of a window's ten spins the first is free, and each other
// costs a video. The listeners pay the prizes.
#pragma once

#include "foundation/timers/QIVTimer.h"
#include "menu/dialogs/SlidingPopUp.h"
#include "menu/rewards/WheelRules.h"
#include "vehicle/input/ThrottleKeys.h"

#include <vector>

namespace vx {

class Label;
class Sprite;
namespace QIVVehicleController {
class VehicleControllerImpl;
}

class UILuckyWheel final : public MenuPopUp {
public:
    enum class WheelState { FREE_SPIN, SPINNING, WATCH_AD, CLAIM_REWARD, NOT_AVAILABLE };

    static constexpr int WindowSeconds = 36000;
    static constexpr int SpinsPerWindow = 10;
    /// How long the throttle must be held for its release to spin the wheel.
    static constexpr float RevSeconds = 0.45f;

    Event<int> OnCashAdded, OnGoldAdded;
    Event<const std::string&> OnVehicleAdded;
    /// For the screen, to show whether the video button is of use.
    Event<> VideoAdAvailable, VideoAdNotAvailable;

    Ref<QIVVehicleController::VehicleControllerImpl> VechicleForEngineSound;
    Ref<Widget> Wheel;
    std::array<Ref<Widget>, WheelRules::SegmentCount> RewarLabels; ///< Labels, but for the car's sprite.
    Ref<Widget> ThrottleTutorial, ThrottleButton, WatchVideoButton, ClaimButton, NotAvailablePanel;
    Ref<Widget> CashEarnings, GoldEarnings, CarEarnings;
    Ref<Label> CashLabel, GoldLabel, NotAvailableTimeLabel, SpinCountLabel;
    Ref<Sprite> CarSprite;

    /// A second call only calls done.
    void Initialize(bool useServerTime = false, Action done = {});
    void SetPrices(int priceCoeff, const std::string& vehicle);
    void Show(float duration, float delay, Action onShown = {}, Action onWatchVideo = {}, Action onClosed = {});
    /// A callback replaces the closing one that Show was given. A spin goes on out of sight.
    void Hide(Action onComplete = {});
    void SetVideoAdAvailable(bool available) { (available ? VideoAdAvailable : VideoAdNotAvailable).Fire(); }
    WheelState State() const { return mWheelState; }
    /// Degrees, anticlockwise.
    float WheelAngle() const { return mWheelAngle; }

    void OnThrottleButtonPressed();
    void OnThrottleButtonReleased();
    void OnClaimButtonClicked();
    void OnWatchVideoButtonClicked();
    void OnSkipButtonClicked();

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    using enum WheelState;
    static constexpr float Beat = 0.1f;

    // The window of spins, and the states (UILuckyWheel.cpp).
    void UpdateTimes(int64_t now);
    void UpdateLabels();
    void OnWindowEnded();
    static WheelState NextState();
    void SwitchTo(WheelState state);
    std::vector<Ref<Widget>> WidgetsOf(WheelState state) const;
    Routine SwapWidgets();
    Routine GrowWidgets(float from, float to);
    void AnnounceOffer();
    void OnVideoWathced(bool watched);

    // The engine and the spin (UILuckyWheelSpin.cpp).
    void SetEngineRunning(bool running);
    void UpdateEngineSound();
    void SetWheelAngle(float degrees);
    void ResetWheel();
    Routine Spin(float target);
    Routine TurnBack();
    void ShowPrize(int segment);

    QIVTimer mWindowTimer{WindowSeconds, "WheelSpin"};
    QIVTimer mThrottleTimer{RevSeconds, "WheelSpinThrottle"};
    std::array<WheelRules::SpinReward, WheelRules::SegmentCount> mSpinRewardByWheelIndex;
    WheelRules::SpinReward mCurrentSpinReward;
    WheelState mWheelState = NOT_AVAILABLE;
    std::vector<Ref<Widget>> mShownWidgets;
    RoutineId mSwap, mTurnBack;
    TweenId mVolumeFade;
    Action mOnWatchVideo, mOnClosed;
    float mWheelAngle = 0;
    float mThrottle = 0;
    ThrottleKeys mThrottleKeys; ///< Spin it as the mouse does.
    bool mEnginePaused = true;
    bool mInitialized = false;
    bool mLuckyWheelRewardedAnnounced = false;
};

} // namespace vx
