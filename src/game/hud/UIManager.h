// The controller of one race HUD root. The race manager says what is to be seen, and this slides and fades it in and
// out, in real time, so that it works while the race is paused. Every callback is optional.
#pragma once

#include "foundation/scheduling/DelayedInvoke.h"
#include "foundation/timers/QIVTimer.h"
#include "game/hud/HudTiming.h"
#include "ui/animation/FadeAnimatedEnable.h"
#include "ui/animation/PositionAnimatedEnable.h"

namespace vx {

class AnalogGaugeLCD;
class IMenuSoundInterface;
class Label;
class PortraitBannerAnchor;
class QIVAdsInterface;
class RPMMeter;
class RPMMeterCircular;
class StartTimer;
class UIBuyNitro;
class UICarrierMultiplayerGauge;
class UIControllerManager;
class UIExtraLife;
class UIGameOverContinue;
class UIGameOverManager;
class UILoadingScene;
class UIManuelGearPupUp;
class UIMultiplayerStartMenu;
class UIOvertake;
class UIOvertakeCombo;
class UIShiftUpDownPopUp;
class UITutorial;
class UITutorialWebGL;
class UIWaitForAds;

class UIManager final : public Component {
public:
    /// After its parts, which it hides in its first frame.
    static constexpr int Order = 5;

    Ref<Object> SoundControllerObject;
    Ref<Object> ExterriorGauges, InterriorGauges;
    Ref<RPMMeterCircular> ExterriorRPMMeter, InterriorRPMMeter;
    /// Optional: a lamp that lights as the red line nears, and blinks past it.
    Ref<RPMMeter> ShiftLight;
    /// Optional: shift lights that fill towards the red line, and flash past it.
    Ref<AnalogGaugeLCD> ShiftLamps;
    Ref<UIControllerManager> ControllerManager;
    Ref<Widget> LeftGauges, RightGauges, DownButtonsWidget;
    Ref<Widget> SelectorButtonWidget, N2OButtonWidget, N2OWatchAdWidget, FPSMeterWidget;
    Ref<Widget> PortraitOneHandSelectorButtonWidget, PortraitOneHandN2OButtonWidget, PortraitOneHandN2OWatchAdWidget;
    Ref<Widget> SettingsMenu;
    /// What the floating dashboard moves.
    std::vector<Ref<Object>> AcceleratedUIs1, AcceleratedUIs2;
    Ref<Widget> TimeWidget, DistanceWidget, ScoreWidget;
    Ref<Label> TimeLabel, TimeLabelPF;
    Ref<vx::StartTimer> StartTimer;
    Ref<Widget> PauseMenu, AbandonRaceButton;
    Ref<Widget> BGSprite, CrackedTexture, BloodScreenTexture;
    Ref<UILoadingScene> LoadingScene;
    Ref<UIGameOverManager> mGameOverManager;
    Ref<UIGameOverContinue> mGameOverContinue;
    Ref<UIWaitForAds> mUIWaitForAds;
    Ref<UIExtraLife> mExtraLifeMenu;
    Ref<UIBuyNitro> mButNitroMenu;
    Ref<UIOvertake> mOvertake;
    Ref<UIOvertakeCombo> mOvertakeCombo;
    Ref<UICarrierMultiplayerGauge> CarrierMultiGauge;
    Ref<UIMultiplayerStartMenu> MultiplayerStartMenu;
    Ref<UIManuelGearPupUp> ManuelGearPupUp;
    Ref<UIShiftUpDownPopUp> ShiftUpDownPopUp;
    Ref<vx::PortraitBannerAnchor> PortraitBannerAnchor;
    Ref<UITutorial> mTutorial;
    Ref<UITutorialWebGL> mTutorialWebGl;

    // Setting up, and every frame.
    bool StartCompleted() const { return mStartCompleted; }
    /// Shows the read-outs of the race's mode.
    void Init();
    void SetGaugeMaxRPM(float maxRpm, float redLine, float gaugeMax);
    void SetControllerMode(int mode);
    void SetGearboxUIController(bool isAutomaticGear);
    void FPSCounterEnabled(bool enabled);
    void SetExterriorGaugesActive(bool active);
    void SetRightCarrierGaugesActive(bool active);
    /// Hides the combo badge and centres the sticks.
    void Reset();
    /// Below lastSecond the clock turns red and ticks.
    void HandleLastSecond(float lastSecond, float currentSecond, bool forceStop);
    /// x and y shift the floating parts, and z scales them.
    void SetAcceleration(Vec3 acceleration);
    void SetAcceleration2(Vec3 acceleration);
    /// The side is 1 for right, -1 for left and 0 for the middle.
    void Overtake(int side, const std::string& text, int combo, QIVTimer& comboTimer);
    void PlayButtonSound() const;
    /// A hidden HUD goes on working.
    void SetRootVisible(bool visible);
    bool IsRootVisible() const;

    // The gauges and the driving buttons.
    void ShowGamePlayMenu(bool includeDownButtons, Action onComplete = {});
    void ShowGamePlayMenu(bool includeDownButtons, float duration, float delay, Action onComplete = {},
                          bool orientationChange = false);
    /// Calls back only with the lower buttons.
    void HideGamePlayMenu(bool includeDownButtons, Action onComplete = {});
    void HideGamePlayMenu(bool includeDownButtons, float duration, float delay, Action onComplete = {});
    void ShowTutorial(Action onComplete = {});
    void ShowNitroWatchAd(Action onComplete = {});
    void HideNitroWatchAd(Action onComplete = {});

    // Pause and settings.
    void ShowPauseMenu(Action onComplete = {}) { ShowPauseMenu(T, D, std::move(onComplete)); }
    void ShowPauseMenu(float duration, float delay, Action onComplete = {});
    void HidePauseMenu(Action onComplete = {}, bool hideBG = true);
    void HidePauseMenu(float duration, float delay, Action onComplete = {}, bool hideBG = true);
    void ShowSettingsMenu(float duration, float delay, Action onComplete = {});
    void HideSettingsMenu(float duration, float delay, Action onComplete = {});
    void OnPauseButtonClicked();
    void OnPauseResumeButtonCliced() { HidePauseMenu(); }
    void OnPauseSettingsButtonClicked() { ShowSettingsMenu(T, 0); }
    void OnCloseSettingsMenuClicked() { HideSettingsMenu(T, 0); }

    // The crash, and the dimming behind menus.
    void ShowCrackedScreen(bool withBlood, Action onComplete = {});
    void ShowCrackedScreen(float duration, float delay, bool withBlood, Action onComplete = {});
    /// Calls back twice: for the glass and for the blood.
    void HideCrackedScreen(const Action& onComplete = {}) { HideCrackedScreen(T, D, onComplete); }
    void HideCrackedScreen(float duration, float delay, const Action& onComplete = {});
    void ShowBackGround(Action onComplete = {}) { ShowBackGround(T, D, std::move(onComplete)); }
    void ShowBackGround(float duration, float delay, Action onComplete = {});
    void HideBackGround(Action onComplete = {}) { HideBackGround(T, D, std::move(onComplete)); }
    void HideBackGround(float duration, float delay, Action onComplete = {});

    // Offers. Each comes once the background has dimmed.
    void ShowExtraLifeMenu(float timeOut, Action onAccept, Action onReject, Action onTimeOut);
    void HideExtraLifeMenu(Action onComplete = {}, bool hideOnlyDialog = false);
    void HideExtraLifeMenu(float duration, float delay, Action onComplete = {}, bool hideOnlyDialog = false);
    void RejectExtraLifeMenu();
    bool IsExtraLifeActive() const;
    void ShowGameOverContinueMenu(float timeOut, int coinCount, bool showVideoContinue, bool dontShowCoin,
                                  Action onAccept, Action onReject, Action onWatchVideo, Action onTimeOut);
    void HideGameOverContinueMenu(Action onComplete = {}, bool hideOnlyDialog = false);
    void HideGameOverContinueMenu(float duration, float delay, Action onComplete = {}, bool hideOnlyDialog = false);
    void RejectOverContinueMenu();
    bool IsGameOverContinueActive() const;
    void ShowUIWaitForAds(float timeOut, Action onTimeOut, Action onSkip);
    void HideUIWaitForAds(Action onComplete = {}) { HideUIWaitForAds(T, D, std::move(onComplete)); }
    void HideUIWaitForAds(float duration, float delay, Action onComplete = {});

    // The result screen.
    void ShowGameOverMenu(bool showWatchVideo = false, bool withEffect = false, Action onComplete = {});
    void ShowGameOverMenu(float duration, float delay, bool showWatchVideo, bool withEffect, Action onComplete = {});
    void HideGameOverMenu(Action onComplete = {}) { HideGameOverMenu(T, D, std::move(onComplete)); }
    void HideGameOverMenu(float duration, float delay, Action onComplete = {});
    void DuplicateGameOverEarnings();
    void HideGameOverWatchVideoButton();
    void ShowCarrierModeBonusMenu(const std::string& bonus, bool bonusIsOnlineCredit, float duration, float delay);

    // Turning the device, and the portrait layout's room for a banner.
    bool HasBlockingOrientationOverlay() const;
    void PrepareForOrientationActivation();
    void PrepareForOrientationDeactivation();
    void ScheduleBannerMargin(int heightPixels);
    void ApplyBannerMargin(int heightPixels);

    void OnCreate() override { FollowBanner(); }
    void OnFirstFrame() override;
    void OnDestroy() override { PrepareForOrientationDeactivation(); }

private:
    static constexpr float T = HudTiming::MenuTranstitionTime;
    static constexpr float D = HudTiming::MenuDelayTime;

    void ShareSounds();
    void MakeAnimators();
    void HideEverything();
    void ShowDownButtons(float duration, float delay);
    Action ThenHideBackGround(Action action);
    void FollowBanner();
    void OnBannerHeightPixelsChanged(int heightPixels);

    FadeAnimatedEnable mBGSpriteAE, mCrackedTextureAE, mBloodScreenTextureAE;
    PositionAnimatedEnable mPauseMenuAE, mSettingsMenuAE, mLeftGaugesAE, mRightGaugesAE, mDownButtonsWidgetAE;
    PositionAnimatedEnable mSelectorButtonWidgetAE, mN2OButtonWidgetAE, mN2OWatchAdWidgetAE;
    // Without the one-hand layout these three have no widget, and do nothing.
    PositionAnimatedEnable mOneHandSelectorAE, mOneHandN2OAE, mOneHandN2OWatchAdAE;
    Ref<IMenuSoundInterface> mSound;
    Ref<QIVAdsInterface> mBannerAdsInterface;
    DelayedInvoke mBannerMarginApplyDelayedInvoke;
    bool mStartCompleted = false;
    bool mChangeTimeLabelColorFlag = false;
    bool mShowNitroWathcAd = false;
    /// While the race's instruments are away, a wreck's overtakes bring no combo badge over the offers and results.
    bool mHoldsComboBadge = false;
};

} // namespace vx
