// The HUD's set-up, its gauges and its driving buttons.
#include "game/hud/UIManager.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Label.h"
#include "foundation/config/Menu.h"
#include "game/hud/Hud.h"
#include "game/hud/UIOvertake.h"
#include "game/hud/UIOvertakeCombo.h"
#include "game/hud/controls/UIControllerManager.h"
#include "game/hud/gauges/Meters.h"
#include "game/hud/gauges/RPMMeterCircular.h"
#include "game/hud/offers/UIExtraLife.h"
#include "game/hud/offers/UIWaitForAds.h"
#include "game/race/RaceMode.h"
#include "game/tutorial/UITutorial.h"
#include "game/tutorial/UITutorialWebGL.h"
#include "player/PlayerData.h"
#include "services/ads/QIVAdManager.h"
#include "ui/animation/Slides.h"
#include "ui/sound/IMenuSoundInterface.h"
#include "vehicle/cockpit/AnalogGauge.h"
#include "world/environment/EnvManager.h"

namespace vx {

namespace {

// The values replace the local position and scale rather than adding to them, so nothing
// accumulates from call to call. With {3, -2, 1} a part sits at (3, -2) from its parent's origin
// at scale 1.
void Float(const std::vector<Ref<Object>>& parts, Vec3 acceleration) {
    for (const Ref<Object>& part : parts) {
        part->SetLocalPosition({acceleration.x, acceleration.y, 0});
        part->SetLocalScale(Vec3{acceleration.z});
    }
}

} // namespace

// The order matters: the animators must exist before HideEverything slides and fades with them,
// and StartCompleted turns true only once everything has been told to hide.
void UIManager::OnFirstFrame() {
    ShareSounds();
    MakeAnimators();
    HideEverything();
    mStartCompleted = true;
    ScheduleBannerMargin(QIVAdManager::Instance().CurrentBannerHeightPixels());
}

void UIManager::ShareSounds() {
    // Without a sound object the pointer is null, and the menus are handed that null too. This
    // class checks mSound before each use.
    IMenuSoundInterface* sound = SoundControllerObject ? SoundControllerObject->Get<IMenuSoundInterface>() : nullptr;
    mSound = sound;
    mGameOverManager->SetSoundInterface(sound);
    mExtraLifeMenu->SetSoundInterface(sound);
    mButNitroMenu->SetSoundInterface(sound);
    mGameOverContinue->SetSoundInterface(sound);
    mUIWaitForAds->SetSoundInterface(sound);
    MultiplayerStartMenu->SetSoundInterface(sound);
}

void UIManager::MakeAnimators() {
    mBGSpriteAE = FadeAnimatedEnable(BGSprite, T, D);
    mCrackedTextureAE = FadeAnimatedEnable(CrackedTexture, T, D);
    mBloodScreenTextureAE = FadeAnimatedEnable(BloodScreenTexture, T, D);
    mPauseMenuAE = Slides::ToBottom(PauseMenu);
    mSettingsMenuAE = Slides::ToTop(SettingsMenu, 20);
    mLeftGaugesAE = Slides::ToLeft(LeftGauges);
    mRightGaugesAE = Slides::ToRight(RightGauges);
    mDownButtonsWidgetAE = Slides::ToBottom(DownButtonsWidget, 20);
    mSelectorButtonWidgetAE = Slides::ToNearestSide(SelectorButtonWidget);
    mN2OButtonWidgetAE = Slides::ToNearestSide(N2OButtonWidget);
    mN2OWatchAdWidgetAE = Slides::ToNearestSide(N2OWatchAdWidget);

    const auto forOneHand = [](Ref<Widget> button) {
        // With the one-hand controls off, the button is switched off and gets an empty animator,
        // so the later slides can't bring it back. A missing button skips this branch, as it has
        // no owner to switch off.
        if (button && !PlayerData::PortraitOneHandControlsActive()) {
            button->Owner().SetActive(false);
            return PositionAnimatedEnable();
        }
        return Slides::ToNearestSide(button);
    };
    mOneHandSelectorAE = forOneHand(PortraitOneHandSelectorButtonWidget);
    mOneHandN2OAE = forOneHand(PortraitOneHandN2OButtonWidget);
    mOneHandN2OWatchAdAE = forOneHand(PortraitOneHandN2OWatchAdWidget);
}

void UIManager::HideEverything() {
    HidePauseMenu(0, 0);
    HideGameOverMenu(0, 0);
    // The lower buttons are left as they are. This call also raises mHoldsComboBadge, so overtakes
    // bring no combo badge until ShowGamePlayMenu or ShowTutorial lowers it.
    HideGamePlayMenu(false, 0, 0);
    HideSettingsMenu(0, 0);
    MultiplayerStartMenu->Hide(0, 0);
}

void UIManager::Init() {
    TimeWidget->Owner().SetActive(CurrentMode() == Mode::eTIME);
    DistanceWidget->Owner().SetActive(true);
    ScoreWidget->Owner().SetActive(CurrentMode() != Mode::eFREE);
}

// The dial's sprites are drawn to suit these fills: see content/screens/hud/RevCounter.cpp.
void UIManager::SetGaugeMaxRPM(float maxRpm, float redLine, float gaugeMax) {
    constexpr float Lowest = 5000;
    constexpr float LimitFillAtLowest = 0.5f;
    constexpr float LimitFillAtTop = 0.122f;
    constexpr float RedFillAtTop = 0.265f;
    ExterriorRPMMeter->SetRMPLimitNumber(gaugeMax, Lowest, LimitFillAtLowest, LimitFillAtTop);
    ExterriorRPMMeter->SetRMPLimit(maxRpm, Lowest, LimitFillAtLowest, LimitFillAtTop);
    ExterriorRPMMeter->SetRedline(redLine, Lowest, 1, RedFillAtTop);
    InterriorRPMMeter->SetRMPLimit(maxRpm, Lowest, LimitFillAtLowest, LimitFillAtTop);
    // The interior dial takes other ends for its red line: 0 rpm where the exterior one has 5000,
    // and a last fill of 0 where that has 0.265.
    InterriorRPMMeter->SetRedline(redLine, 0, 1, 0);
    if (ShiftLight) {
        constexpr float LitFrom = 0.85f; // Of the red line.
        // The larger of the two keeps the lamp's range from ending below either the engine's limit
        // or the dial's. With a red line of 8000, the first threshold is 0.85 * 8000 = 6800 and
        // the second 8000.
        ShiftLight->maxValue = std::max(maxRpm, gaugeMax);
        ShiftLight->color1Threshold = LitFrom * redLine;
        ShiftLight->color2Threshold = redLine;
    }
    if (ShiftLamps) {
        constexpr float FirstLamp = 0.72f; // Of the red line.
        constexpr float Flashing = 0.98f;
        // With a red line of 8000 the lamps start at 5760, reach their maximum at 8000, and have
        // their effect value at 7840, a little before the end.
        ShiftLamps->minValue = FirstLamp * redLine;
        ShiftLamps->maxValue = redLine;
        ShiftLamps->effectValue = Flashing * redLine;
    }
}

void UIManager::SetControllerMode(int mode) { ControllerManager->SetControllerMode(mode); }

void UIManager::SetGearboxUIController(bool isAutomaticGear) {
    ControllerManager->SetGearboxUIController(isAutomaticGear);
}

void UIManager::FPSCounterEnabled(bool enabled) { FPSMeterWidget->Owner().SetActive(enabled); }

void UIManager::SetExterriorGaugesActive(bool active) {
    ExterriorGauges->SetActive(active);
    InterriorGauges->SetActive(!active);
}

// Stores a flag that the gauge's RightGaugesEnabled reports; no widget is shown or hidden by it.
void UIManager::SetRightCarrierGaugesActive(bool active) { CarrierMultiGauge->SetRightGauges(active); }

void UIManager::Reset() {
    if (mOvertakeCombo) {
        mOvertakeCombo->Hide();
    }
    ControllerManager->Reset();
}

void UIManager::HandleLastSecond(float lastSecond, float currentSecond, bool forceStop) {
    // The comparison is strict: with lastSecond 10, a clock at 10 stays calm and one at 9.9 warns.
    // forceStop ends the warning whatever the time.
    const bool warns = currentSecond < lastSecond && !forceStop;
    if (mSound) {
        // Called every time, not just on a change, so that the volume can follow the environment's
        // sound level.
        mSound->PlayLoopedTikTakSound(warns, forceStop ? 0 : EnvManager::Instance().GetSmoothSoundLevel());
    }
    // The labels are touched only when the warning flips. The flag starts as false, so they keep
    // the colour they were laid out with until the first warning, and turn green only after one
    // has ended.
    if (std::exchange(mChangeTimeLabelColorFlag, warns) == warns) {
        return;
    }
    const Color color = warns ? Config::Menu::RedColor : Config::Menu::GreenColor;
    for (const Ref<Label>& label : {TimeLabel, TimeLabelPF}) {
        label->SetTint(color);
        label->SetOutlineTint(color);
    }
}

void UIManager::SetAcceleration(Vec3 acceleration) { Float(AcceleratedUIs1, acceleration); }

void UIManager::SetAcceleration2(Vec3 acceleration) { Float(AcceleratedUIs2, acceleration); }

void UIManager::Overtake(int side, const std::string& text, int combo, QIVTimer& comboTimer) {
    mOvertake->Overtake(side, text);
    // The overtake text is shown even while the badge is held back, and a combo skipped here is
    // not made up for later.
    if (!mHoldsComboBadge) {
        mOvertakeCombo->SetCombo(combo, comboTimer);
    }
}

void UIManager::PlayButtonSound() const {
    if (mSound) {
        mSound->PlayButtonSound();
    }
}

void UIManager::SetRootVisible(bool visible) { Owner().Get<Widget>()->SetAlpha(visible ? 1 : 0); }

// The root's alpha is the only record of visibility, so a partly faded root counts as visible.
bool UIManager::IsRootVisible() const { return Owner().Get<Widget>()->Alpha() > 0; }

// The watch-ad buttons are left out, since they depend on mShowNitroWathcAd and not on the lower
// buttons.
void UIManager::ShowDownButtons(float duration, float delay) {
    for (auto* slide :
         {&mDownButtonsWidgetAE, &mSelectorButtonWidgetAE, &mN2OButtonWidgetAE, &mOneHandSelectorAE, &mOneHandN2OAE}) {
        Slides::In(*slide, duration, delay);
    }
}

void UIManager::ShowGamePlayMenu(bool includeDownButtons, Action onComplete) {
    ShowGamePlayMenu(includeDownButtons, T, D, std::move(onComplete));
}

void UIManager::ShowGamePlayMenu(bool includeDownButtons, float duration, float delay, Action onComplete,
                                 bool orientationChange) {
    constexpr float GoalDelay = 1.7f;
    mHoldsComboBadge = false;
    constexpr float GoalSeconds = 1.2f;
    if (includeDownButtons) {
        ShowDownButtons(duration, delay);
    }
    if (IsCareer() || IsOnline()) {
        // After a turn of the device the panel appears at once, without the goal text. Otherwise
        // it moves for one and a half times the gauges' duration, and the first time the goal
        // comes after 1.7 seconds and stays for 1.2. The delay parameter doesn't reach it.
        orientationChange ? CarrierMultiGauge->ShowAfterOrientationChange()
                          : CarrierMultiGauge->Show(duration * 1.5f, GoalDelay, GoalSeconds);
    }
    // HideGamePlayMenu slides these buttons out but leaves the flag set, so an offer that
    // HideNitroWatchAd has not withdrawn comes back with the gauges.
    if (mShowNitroWathcAd) {
        Slides::In(mN2OWatchAdWidgetAE, duration, delay);
        Slides::In(mOneHandN2OWatchAdAE, duration, delay);
    }
    Slides::In(mLeftGaugesAE, duration, delay);
    // The callback is tied to the right gauges alone, so it doesn't wait for the goal text or the
    // race panel.
    Slides::In(mRightGaugesAE, duration, delay, std::move(onComplete));
}

void UIManager::HideGamePlayMenu(bool includeDownButtons, Action onComplete) {
    HideGamePlayMenu(includeDownButtons, T, D, std::move(onComplete));
}

void UIManager::HideGamePlayMenu(bool includeDownButtons, float duration, float delay, Action onComplete) {
    // Called in every mode, though only career and online races show the panel. It also cancels a
    // goal sequence that is still waiting for its next step.
    CarrierMultiGauge->Hide(duration, delay);
    // The race stops here, and its combo timer with it: the badge would stay over the offers and the result. Every way
    // back into the race breaks the combo, so the badge has nothing to show then either.
    mHoldsComboBadge = true;
    if (mOvertakeCombo) {
        mOvertakeCombo->Hide();
    }
    for (auto* slide : {&mLeftGaugesAE, &mRightGaugesAE, &mN2OWatchAdWidgetAE, &mOneHandN2OWatchAdAE}) {
        Slides::Out(*slide, duration, delay);
    }
    if (includeDownButtons) {
        for (auto* slide : {&mDownButtonsWidgetAE, &mSelectorButtonWidgetAE, &mOneHandSelectorAE, &mOneHandN2OAE}) {
            Slides::Out(*slide, duration, delay);
        }
        // Kept out of the loop because it carries the callback, which must be handed over just
        // once.
        Slides::Out(mN2OButtonWidgetAE, duration, delay, std::move(onComplete));
    }
}

void UIManager::ShowTutorial(Action onComplete) {
    mHoldsComboBadge = false;
    ShowDownButtons(T, D);
    Slides::In(mLeftGaugesAE, T, D);
    // The tutorial starts once the right gauges are in. onComplete is passed on to it rather than
    // run here, and mTutorial takes precedence when both tutorials are set.
    Slides::In(mRightGaugesAE, T, D, [this, onComplete = std::move(onComplete)] {
        mTutorial ? mTutorial->ShoWTutorialUI(onComplete) : mTutorialWebGl->ShoWTutorialUI(onComplete);
    });
}

void UIManager::ShowNitroWatchAd(Action onComplete) {
    // While the offer stands, a repeated call neither slides the buttons again nor reports the ad
    // option a second time, but its caller still gets the callback, at once.
    if (std::exchange(mShowNitroWathcAd, true)) {
        CallIfSet(onComplete);
        return;
    }
    Slides::In(mOneHandN2OWatchAdAE, T, 0);
    // The ad manager is told from the slide's completion, when the button has arrived, and not at
    // the request.
    Slides::In(mN2OWatchAdWidgetAE, T, 0, [onComplete = std::move(onComplete)] {
        QIVAdManager::Instance().RewardedOptionAvailable("GamePlayNitroRewarded");
        CallIfSet(onComplete);
    });
}

void UIManager::HideNitroWatchAd(Action onComplete) {
    // Lowering the flag keeps ShowGamePlayMenu from bringing the buttons back, and lets the next
    // ShowNitroWatchAd slide them in and report the option anew.
    mShowNitroWathcAd = false;
    Slides::Out(mOneHandN2OWatchAdAE, T, 0);
    Slides::Out(mN2OWatchAdWidgetAE, T, 0, std::move(onComplete));
}

} // namespace vx
