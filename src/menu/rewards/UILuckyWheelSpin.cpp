/*
 * Drives the engine that the player revs and the spin that follows. A press on the throttle starts
 * a short timer, and a release after it has run out draws a target angle from the fixed list of
 * outcomes and starts Spin. The prize is then read back from the angle where the wheel stopped.
 * Claiming it moves the saved count and outcome index on, picks the next state, turns the wheel
 * back and fires the event that pays.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/QIVUtils.h"
#include "menu/rewards/UILuckyWheel.h"
#include "player/PlayerData.h"
#include "ui/output/OutputManager.h"
#include "ui/sound/SoundController.h"
#include "vehicle/showcase/EngineSound.h"
#include "vehicle/showcase/VehicleControllerImpl.h"

namespace vx {
namespace {

// Puts the pointer on segment 1, whose centre is at 182 degrees.
constexpr float RestAngle = 180;

size_t OutcomeIndex() {
    // A negative saved index becomes a huge size_t, so the one comparison catches both ends and
    // falls back to the first outcome.
    const auto index = size_t(PlayerData::Instance().ThisIsNotLuckActualyIndex.Get());
    return index < WheelRules::Outcomes.size() ? index : 0;
}

/// Three or four turns, and then some spot inside the segment that is due.
float DrawTarget() {
    // A segment reaches 18 degrees to each side of its centre, so a scatter of 16 cannot leave it.
    // Outcome 0 is segment 2, centred at 218: four turns and a scatter of -10 give 1648, which is
    // 208 within one turn and still segment 2.
    constexpr int Scatter = 16;
    const int turns = Random::Range(0, 100) <= 50 ? 4 : 3;
    return float(turns * 360 + Random::Range(-Scatter, Scatter)) +
           WheelRules::CentreOf(WheelRules::Outcomes[OutcomeIndex()]);
}

} // namespace

void UILuckyWheel::SetEngineRunning(bool running) {
    constexpr float Volume = 0.6f;
    constexpr float FadeSeconds = 0.2f;
    mEnginePaused = !running;
    // Forgets a press that was held when the engine stopped, so its release cannot start a spin.
    mThrottle = 0;
    const auto engine = VechicleForEngineSound;
    engine->SetAutomaticTransmission(false);
    engine->SetGear(1, true);
    engine->SetThrottle(0);
    engine->SetRun(running);
    engine->SetEnabled(running);
    UpdateEngineSound();
    // An older fade would go on writing the same volume, so it is stopped first.
    Tweens::Stop(mVolumeFade);
    mVolumeFade = Tweens::Value(Owner(), engine->Sound().EngineVolume, running ? Volume : 0,
                                [engine](float volume) { engine->Sound().EngineVolume = volume; },
                                {.Seconds = FadeSeconds, .Curve = Easing::eLinear});
}

void UILuckyWheel::UpdateEngineSound() {
    VechicleForEngineSound->SetSoundEnabled(!mEnginePaused && SoundController::Instance().AudioEnabled());
}

void UILuckyWheel::OnUpdate() {
    if (!mEnginePaused) {
        if (const std::optional<bool> held = mThrottleKeys.Changed()) {
            *held ? OnThrottleButtonPressed() : OnThrottleButtonReleased();
        }
        VechicleForEngineSound->SetThrottle(mThrottle);
        OutputManager::Instance().SetData(OutputManager::EOutputChannel::TEN,
                                          VechicleForEngineSound->EngineState().RPM());
    }
}

void UILuckyWheel::OnThrottleButtonPressed() {
    if (mWheelState == FREE_SPIN) {
        mThrottle = 1;
        mThrottleTimer.Reset();
        mThrottleTimer.Start(this);
    }
}

void UILuckyWheel::OnThrottleButtonReleased() {
    // mThrottle also marks a press that counted. A release before the timer has run out only lets
    // the engine fall back, and the player may try again.
    const bool wasHeld = std::exchange(mThrottle, 0.0f) > 0;
    if (wasHeld && mWheelState == FREE_SPIN && !mThrottleTimer.IsRunning()) {
        SwitchTo(SPINNING);
        // The wheel may still be turning back from the last prize, and both routines write the
        // angle.
        StopRoutine(mTurnBack);
        StartRoutine(Spin(DrawTarget()));
    }
}

/// Slows evenly to a stop. The window cannot end meanwhile.
Routine UILuckyWheel::Spin(float target) {
    constexpr float SpinSeconds = 8;
    // Remembered so that a window that has not begun is not started by the spin; that is left to
    // the claim.
    const bool holdsWindow = mWindowTimer.IsRunning();
    if (holdsWindow) {
        mWindowTimer.Pause();
    }
    const float start = mWheelAngle;
    for (float left = 1; left > 0;) {
        co_await NextFrame{};
        left = std::max(left - Time::Delta() / SpinSeconds, 0.0f);
        // Squaring what is left makes the speed fall evenly to zero. Halfway through the time a
        // quarter of the way remains: from 180 to 1648 the wheel stands at 1281.
        SetWheelAngle(std::lerp(target, start, left * left));
    }
    // Without the whole turns, TurnBack has less than one turn to undo.
    SetWheelAngle(std::fmod(target, 360.0f));
    ShowPrize(WheelRules::SegmentAt(mWheelAngle));
    if (holdsWindow) {
        mWindowTimer.Start(this);
    }
}

void UILuckyWheel::ShowPrize(int segment) {
    constexpr float SoundSeconds = 0.5f;
    mCurrentSpinReward = mSpinRewardByWheelIndex[size_t(segment)];
    CashLabel->SetText(std::to_string(mCurrentSpinReward.cash));
    GoldLabel->SetText(std::to_string(mCurrentSpinReward.gold));
    CarSprite->SetSpriteName(mCurrentSpinReward.vehicle);
    if (IMenuSoundInterface* sounds = MenuSounds()) {
        sounds->PlayCreditsSound(SoundSeconds);
    }
    SwitchTo(CLAIM_REWARD);
}

void UILuckyWheel::OnClaimButtonClicked() {
    if (mWheelState != CLAIM_REWARD) {
        return;
    }
    PlayButtonSound();
    PlayerData& player = PlayerData::Instance();
    player.LuckyWheelSpinCount.Add(1);
    // The index moves on only with a claim, so a spin whose prize was not claimed comes up again.
    // After the last outcome it returns to 0.
    player.ThisIsNotLuckActualyIndex.Set(int((OutcomeIndex() + 1) % WheelRules::Outcomes.size()));
    // The window begins with its first claim.
    if (!mWindowTimer.IsRunning()) {
        player.LuckyWheelCurrentTime.Set(QIVUtils::GetTimeSeconds());
        mWindowTimer.Start(this);
    }
    UpdateLabels();
    SwitchTo(NextState());
    mTurnBack = StartRoutine(TurnBack());

    // The state has already changed and the prize is emptied before the listeners run, so a
    // repeated click cannot pay it twice.
    const WheelRules::SpinReward prize = std::exchange(mCurrentSpinReward, {});
    switch (prize.Type()) {
    case WheelRules::RewardType::CASH: OnCashAdded.Fire(prize.cash); break;
    case WheelRules::RewardType::GOLD: OnGoldAdded.Fire(prize.gold); break;
    case WheelRules::RewardType::CAR: OnVehicleAdded.Fire(prize.vehicle); break;
    case WheelRules::RewardType::NONE: break;
    }
}

Routine UILuckyWheel::TurnBack() {
    constexpr float TurnSeconds = 1;
    const float start = mWheelAngle;
    for (float done = 0; done < 1;) {
        co_await NextFrame{};
        done = std::min(done + Time::Delta() / TurnSeconds, 1.0f);
        SetWheelAngle(std::lerp(start, RestAngle, done));
    }
}

void UILuckyWheel::ResetWheel() {
    StopRoutine(mTurnBack);
    SetWheelAngle(RestAngle);
}

void UILuckyWheel::SetWheelAngle(float degrees) {
    mWheelAngle = degrees;
    Wheel->Owner().SetLocalEuler({0, 0, degrees});
}

} // namespace vx
