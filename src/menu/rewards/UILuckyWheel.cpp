/*
 * Runs the wheel's window of spins and decides what the pop-up offers at each moment. The saved
 * spin count and window start are the lasting truth: UpdateTimes repairs them against the clock,
 * NextState turns the count into a state, and SwitchTo sets that state and starts the routine that
 * swaps the widgets. Initialize must have its time before the first state is chosen. A watched
 * video grants a spin by changing the state alone, and the count rises when the prize is claimed.
 */
#include "menu/rewards/UILuckyWheel.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/QIVUtils.h"
#include "menu/rewards/GiftsController.h"
#include "menu/rewards/RewardClock.h"
#include "player/PlayerData.h"
#include "services/ads/QIVAdManager.h"
#include "ui/sound/SoundController.h"

#include <fmt/format.h>

namespace vx {
namespace {

constexpr auto VideoKind = GiftsController::RewardedVideoType::ForLuckyWheel;

} // namespace

void UILuckyWheel::OnFirstFrame() {
    SetUpPopUp();
    // These are all off until a state claims them. mShownWidgets starts empty, so the first swap
    // has nothing to shrink and only brings widgets in.
    for (const Ref<Widget>& widget : {ThrottleTutorial, ThrottleButton, WatchVideoButton, ClaimButton,
                                      NotAvailablePanel, CashEarnings, GoldEarnings, CarEarnings}) {
        widget->Owner().SetActive(false);
    }
    SetEngineRunning(false);
    mWindowTimer.OnLastTick.Subscribe(this, &UILuckyWheel::OnWindowEnded);
    mWindowTimer.OnIntegerSubTick.Subscribe(this, [this](int) { UpdateLabels(); });
    QIVAdManager::Instance().OnVideoReadyEvent.Subscribe(this, [this] { SetVideoAdAvailable(true); });
    SoundController::Instance().OnAudioStateChanged.Subscribe(this, [this](bool) { UpdateEngineSound(); });
    if (auto* hub = Owner().Get<GiftsController>()) {
        hub->OnLuckyWheelVideoWatched.Subscribe(this, &UILuckyWheel::OnVideoWathced);
    }
}

void UILuckyWheel::Initialize(bool useServerTime, Action done) {
    // The flag is set before the clock answers, so a second call made while the server is being
    // asked reports done without waiting for the times.
    if (std::exchange(mInitialized, true)) {
        CallIfSet(done);
        return;
    }
    RewardClock::Read(this, useServerTime, [this, done = std::move(done)](int64_t now) {
        UpdateTimes(now);
        SetVideoAdAvailable(QIVAdManager::Instance().IsRewardedAdReady());
        SwitchTo(NextState());
        CallIfSet(done);
    });
}

void UILuckyWheel::SetPrices(int priceCoeff, const std::string& vehicle) {
    // The prizes stored here are the ones ShowPrize looks up by segment, so this must run before a
    // spin ends; until then each entry is an empty prize of type NONE. The widget decides what is
    // drawn: a label gets the cash, or the gold when there is no cash, and a sprite gets the car.
    for (size_t i = 0; i < RewarLabels.size(); ++i) {
        const auto& reward = mSpinRewardByWheelIndex[i] = WheelRules::RewardOf(int(i), priceCoeff, vehicle);
        if (auto* label = RewarLabels[i]->Owner().Get<Label>()) {
            label->SetText(std::to_string(reward.cash > 0 ? reward.cash : reward.gold));
        } else if (auto* picture = RewarLabels[i]->Owner().Get<Sprite>()) {
            picture->SetSpriteName(reward.vehicle);
        }
    }
}

void UILuckyWheel::Show(float duration, float delay, Action onShown, Action onWatchVideo, Action onClosed) {
    // The menu's own step is too long for the engine.
    constexpr float EngineStep = 0.015f;
    mOnWatchVideo = std::move(onWatchVideo);
    mOnClosed = std::move(onClosed);
    Time::SetPhysicsStep(EngineStep);
    // A prize that waits stays under the pointer.
    if (mWheelState != SPINNING && mWheelState != CLAIM_REWARD) {
        ResetWheel();
    }
    ShowWidget(duration, delay, [this, onShown = std::move(onShown)] {
        // AnnounceOffer does nothing while the pop-up is closed, so an offer reached by a SwitchTo
        // in that time is announced here.
        AnnounceOffer();
        SetEngineRunning(true);
        CallIfSet(onShown);
    });
}

void UILuckyWheel::Hide(Action onComplete) {
    if (onComplete) {
        mOnClosed = std::move(onComplete);
    }
    SetEngineRunning(false);
    FadeOutUI(Beat, 0, [this] {
        mOnWatchVideo = {};
        // The callback is taken out before it runs, so it can open the wheel again and set a new
        // one without that being wiped afterwards.
        CallIfSet(std::exchange(mOnClosed, {}));
    });
}

void UILuckyWheel::OnSkipButtonClicked() {
    PlayButtonSound();
    Hide();
}

void UILuckyWheel::UpdateTimes(int64_t now) {
    // A saved start of 0 means that no window was ever recorded. With a start of 1000 and a now of
    // 31000, 30000 seconds have passed and the timer gets the remaining 6000. From 36000 on, or
    // with a negative count, the spins return to 0 and the start moves to now.
    PlayerData& player = PlayerData::Instance();
    if (player.LuckyWheelCurrentTime.Get() == 0) {
        player.LuckyWheelCurrentTime.Set(now);
    }
    int64_t elapsed = RewardClock::Since(player.LuckyWheelCurrentTime.Get(), now);
    if (elapsed >= WindowSeconds || player.LuckyWheelSpinCount.Get() < 0) {
        player.LuckyWheelSpinCount.Set(0);
        player.LuckyWheelCurrentTime.Set(now);
    } else if (elapsed < 0) {
        // A window that begins ahead, after the clock went back or in a spoilt profile, begins now with its spins.
        player.LuckyWheelCurrentTime.Set(now);
        elapsed = 0;
    }
    // With no spins used there is no window to count down; the first claim starts the timer.
    if (player.LuckyWheelSpinCount.Get() != 0) {
        mWindowTimer.SetInterval(double(WindowSeconds - elapsed));
        mWindowTimer.Start(this);
    }
    UpdateLabels();
}

void UILuckyWheel::UpdateLabels() {
    NotAvailableTimeLabel->SetText(QIVUtils::LongSecondsToTime_Day(int64_t(mWindowTimer.Value())));
    SpinCountLabel->SetText(fmt::format("{} / {}", PlayerData::Instance().LuckyWheelSpinCount.Get(), SpinsPerWindow));
}

void UILuckyWheel::OnWindowEnded() {
    PlayerData::Instance().LuckyWheelSpinCount.Set(0);
    PlayerData::Instance().LuckyWheelCurrentTime.Set(QIVUtils::GetTimeSeconds());
    // UpdateTimes may have shortened the interval to the rest of an old window, so the full length
    // is put back for the next one.
    mWindowTimer.SetInterval(WindowSeconds);
    UpdateLabels();
    SwitchTo(NextState());
}

UILuckyWheel::WheelState UILuckyWheel::NextState() {
    // A count of 0 gives the free spin, 1 to 9 ask for a video, and 10 or more close the wheel
    // until the window ends.
    const int spins = PlayerData::Instance().LuckyWheelSpinCount.Get();
    if (spins >= SpinsPerWindow) {
        return NOT_AVAILABLE;
    }
    return spins > 0 ? WATCH_AD : FREE_SPIN;
}

/// The state changes at once, so that a button on its way out does nothing more.
void UILuckyWheel::SwitchTo(WheelState state) {
    mWheelState = state;
    AnnounceOffer();
    // A swap still under way is dropped, so that two routines never scale the same widgets. The
    // new one starts from whatever mShownWidgets holds by then.
    StopRoutine(mSwap);
    mSwap = StartRoutine(SwapWidgets());
}

std::vector<Ref<Widget>> UILuckyWheel::WidgetsOf(WheelState state) const {
    const WheelRules::SpinReward& prize = mCurrentSpinReward;
    switch (state) {
    case FREE_SPIN: return {ThrottleButton, ThrottleTutorial};
    case WATCH_AD: return {WatchVideoButton};
    case NOT_AVAILABLE: return {NotAvailablePanel};
    case CLAIM_REWARD:
        // Reads mCurrentSpinReward, which must therefore be set before the switch to CLAIM_REWARD.
        switch (prize.Type()) {
        case WheelRules::RewardType::CAR: return {ClaimButton, CarEarnings};
        case WheelRules::RewardType::GOLD: return {ClaimButton, GoldEarnings};
        default: return {ClaimButton, CashEarnings};
        }
    default: return {};
    }
}

Routine UILuckyWheel::SwapWidgets() {
    co_await GrowWidgets(1, 0);
    // The old widgets go off before the new ones come on, so a widget in both lists ends up on.
    for (const Ref<Widget>& widget : std::exchange(mShownWidgets, WidgetsOf(mWheelState))) {
        widget->Owner().SetActive(false);
    }
    for (const Ref<Widget>& widget : mShownWidgets) {
        widget->Owner().SetActive(true);
    }
    co_await GrowWidgets(0, 1);
}

Routine UILuckyWheel::GrowWidgets(float from, float to) {
    for (float time = 0;; time += Time::RealDelta()) {
        // The scale is set before the time is tested, so the last pass lands exactly on the end
        // value. Growing from 0 to 1, the height is 0.4 after 0.04 of the 0.1 seconds. An empty
        // list returns without waiting a frame.
        for (const Ref<Widget>& widget : mShownWidgets) {
            widget->Owner().SetLocalScale({1, std::lerp(from, to, std::min(time / Beat, 1.0f)), 1});
        }
        if (time >= Beat || mShownWidgets.empty()) {
            co_return;
        }
        co_await NextFrame{};
    }
}

void UILuckyWheel::AnnounceOffer() {
    if (mWheelState == WATCH_AD && IsOpen() && !mLuckyWheelRewardedAnnounced) {
        // Keeps the ad manager's answer, so a refusal is tried again at the next call, while an
        // accepted offer is not announced twice before a video is watched.
        mLuckyWheelRewardedAnnounced =
            QIVAdManager::Instance().RewardedOptionAvailable(GiftsController::Placement(VideoKind));
        SetVideoAdAvailable(QIVAdManager::Instance().IsRewardedAdReady());
    }
}

void UILuckyWheel::OnWatchVideoButtonClicked() {
    auto* hub = Owner().Get<GiftsController>();
    if (hub && mWheelState == WATCH_AD) {
        PlayButtonSound();
        CallIfSet(mOnWatchVideo);
        hub->OnWatchVideoClicked(VideoKind);
    }
}

void UILuckyWheel::OnVideoWathced(bool watched) {
    // A video closed early leaves the state at WATCH_AD, so the button can be used again.
    if (watched && mWheelState == WATCH_AD) {
        mLuckyWheelRewardedAnnounced = false;
        SwitchTo(FREE_SPIN);
    }
    SetVideoAdAvailable(QIVAdManager::Instance().IsRewardedAdReady());
}

} // namespace vx
