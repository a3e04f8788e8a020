/*
 * Turns an engine's revs into a money multiplier. While the game is on, each update works the
 * throttle, reads the RPM, finds its band and rewrites the labels. PauseEngine ends that for good:
 * mCoefficient then keeps its last value, which the owner can read through Coefficient(). Both
 * buttons pause the engine first and hide the panel after a short wait, but only the video button
 * goes on to call mOnWatchVideo. The callbacks given to Show are taken out as they are used, so
 * one Show can't run either of them twice.
 */
#include "game/results/UIGameOverVideoAdGame.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "foundation/config/Game.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "game/race/GameOverInfo.h"
#include "localisation/LocalizedStringBuilder.h"
#include "player/PlayerConfig.h"
#include "ui/animation/Slides.h"
#include "ui/output/OutputManager.h"
#include "ui/sound/IMenuSoundInterface.h"
#include "vehicle/showcase/EngineSound.h"
#include "vehicle/showcase/VehicleControllerImpl.h"

#include <fmt/core.h>

namespace vx {

namespace {

constexpr float EnginePhysicsStep = 0.015f;
constexpr float HintFadeSeconds = 0.3f;
constexpr float HintDelay = 0.2f;
/// The needle crosses the top band in a few frames; it stays on show for this long, so that it can be seen.
constexpr float TopBandHoldSeconds = 0.15f;

} // namespace

void UIGameOverVideoAdGame::OnCreate() {
    mMainWidgetAE = Config::Game::IsPortrait() ? Slides::ToBottom(MainWidget) : Slides::ToTop(MainWidget);
    mMainWidgetAE.Hide(0, 0);
    WatchAdTutorial->Owner().SetActive(false);
}

// With the gearbox held in first, no gear change makes the revs drop, and the needle follows the
// throttle.
void UIGameOverVideoAdGame::OnFirstFrame() {
    VechicleForEngineSound->SetAutomaticTransmission(false);
    VechicleForEngineSound->SetGear(1, true);
}

void UIGameOverVideoAdGame::SetSoundInterface(IMenuSoundInterface* sound) { mSound = sound; }

void UIGameOverVideoAdGame::Show(float duration, float delay, Action onShown, Action onWatchVideo, Action onClosed) {
    mOnWatchVideo = std::move(onWatchVideo);
    mOnClosed = std::move(onClosed);
    VechicleForEngineSound->SetRun(true);
    Time::SetPhysicsStep(EnginePhysicsStep);
    // The engine is running from the start of the slide, but is heard only once the panel has
    // arrived.
    mMainWidgetAE.Show(duration, delay, [this, onShown = std::move(onShown)] {
        VechicleForEngineSound->SetSoundEnabled(true);
        VechicleForEngineSound->Sound().EngineVolume = 1;
        CallIfSet(onShown);
    });
}

void UIGameOverVideoAdGame::Hide(Action onComplete) {
    PauseEngine();
    // Taken out even when onComplete replaces it, so a later Hide can't call it any more.
    const Action closed = std::exchange(mOnClosed, {});
    Slides::Out(mMainWidgetAE, 0.1f, 0, onComplete ? onComplete : closed);
}

void UIGameOverVideoAdGame::OnUpdate() {
    if (Config::Game::ExternalPause || !MainWidget->Owner().IsActive()) {
        return;
    }
    // Last frame's multiplier, kept to tell entering the top band from staying in it.
    const int before = mCoefficient;
    if (!mEnginePaused) {
        WorkThrottle();
        const float rpm = VechicleForEngineSound->EngineState().RPM();
        // The bounds themselves fall outside: 4900 gives 2, 5000 gives 3, 7000 lies between the
        // bands and gives 2, and 7500 gives 5.
        const auto* band =
            std::ranges::find_if(Bands, [rpm](const Band& each) { return rpm > each.From && rpm < each.To; });
        mCoefficient = band == Bands.end() ? LeastMultiplier : band->Multiplier;
        OutputManager::Instance().SetData(OutputManager::EOutputChannel::TEN, rpm);
    }
    // Only a step from the least multiplier straight to the top one starts the hold. Once the
    // engine is paused, both values are the same, so the hold just runs out.
    const bool entersTopBand = mCoefficient == Bands.back().Multiplier && before == LeastMultiplier;
    mTopBandHold = entersTopBand ? TopBandHoldSeconds : mTopBandHold - Time::RealDelta();
    ShowCoefficient();
}

void UIGameOverVideoAdGame::WorkThrottle() {
    if (Config::Game::IsPortrait()) {
        // One hand cannot work two buttons, so the engine revs by itself: three seconds on, three off.
        mDemoSeconds = Math::Wrap(mDemoSeconds + Time::Delta(), 6);
        // The press repeats on every frame of the first half, which is harmless: it sets the same
        // throttle, and the hint changes only once.
        mDemoSeconds < 3 ? OnThrottleButtonPressed() : OnThrottleButtonReleased();
    } else if (const std::optional<bool> held = mThrottleKeys.Changed()) {
        // Nor can one mouse. A key held since the race counts as pressed.
        *held ? OnThrottleButtonPressed() : OnThrottleButtonReleased();
    }
    // The button handlers only store mThrottle. As this line isn't reached after PauseEngine, a
    // late press can't rev the engine again.
    VechicleForEngineSound->SetThrottle(mThrottle);
}

// The hold changes only the multiplier on show. With the needle back out of the top band, the
// labels read 5x for up to 0.15 seconds while mCoefficient is already 2.
void UIGameOverVideoAdGame::ShowCoefficient() {
    const std::string times = fmt::format("{}x", mTopBandHold > 0 ? Bands.back().Multiplier : mCoefficient);
    MoneyLabel->SetText(times + ' ' + LocalizedStringBuilder::Cash());
    MultiplyCoefficientLabel->SetText(times);
    MultiplyCoefficientCenterLabel->SetText(times);
    // Multiplied in 64 bits, since 5 times 500,000,000 no longer fits an int.
    MoneyValueLabel->SetText(
        std::to_string(int64_t{mCoefficient} * Config::Game::GameOverInfo::Instance().TotalMoneyEarned));
}

void UIGameOverVideoAdGame::OnThrottleButtonPressed() {
    mThrottle = 1;
    if (std::exchange(mHasRevved, true)) {
        return;
    }
    TweenedFadeTransition(ThrottleTutorial, 1, 0, HintFadeSeconds, HintDelay, [this] {
        ThrottleTutorial->Owner().SetActive(false);
        // The game may have ended during the fade; then this hint stays hidden.
        WatchAdTutorial->Owner().SetActive(!mEnginePaused);
        // The fade in starts only after HintDelay, and until then the hint would stand there in
        // full.
        WatchAdTutorial->SetAlpha(0);
        TweenedFadeTransition(WatchAdTutorial, 0, 1, HintFadeSeconds, HintDelay);
    });
}

// mEnginePaused doubles as the latch for both buttons: whichever comes first shuts out the other
// and its own repeats.
void UIGameOverVideoAdGame::OnWatchVideoButtonClicked() {
    if (mEnginePaused) {
        return;
    }
    // Comes before the tween, so that the multiplier on show no longer changes under it.
    PauseEngine();
    TweenedFadeTransition(WatchAdTutorial, 1, 0, HintFadeSeconds, HintDelay);
    MultiplyTween->Play();
    if (mSound) {
        mSound->PlayCashRegisterSound();
    }
    DelayedInvoke(this, 1.5f, [this] {
        Hide();
        CallIfSet(std::exchange(mOnWatchVideo, {}));
    });
}

void UIGameOverVideoAdGame::OnSkipButtonClicked() {
    if (mEnginePaused) {
        return;
    }
    PauseEngine();
    if (mSound) {
        mSound->PlayButtonSound();
    }
    DelayedInvoke(this, 0.3f, [this] { Hide(); });
}

// Runs twice in a normal ending, from the button and again from Hide; the second call must not
// start another fade.
void UIGameOverVideoAdGame::PauseEngine() {
    if (std::exchange(mEnginePaused, true)) {
        return;
    }
    VechicleForEngineSound->SetRun(false);
    VechicleForEngineSound->SetThrottle(0);
    VechicleForEngineSound->SetEnabled(false);
    const Ref<QIVVehicleController::EngineSound> sound = VechicleForEngineSound->Sound();
    Tweens::Value(Owner(), sound->EngineVolume, 0.0f, [sound](float volume) { sound->EngineVolume = volume; },
                  {.Seconds = 0.2f});
}

} // namespace vx
