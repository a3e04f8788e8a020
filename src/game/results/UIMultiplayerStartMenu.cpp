/*
 * Runs the pop-up in which two drivers get ready for an online race. Show stores the owner's
 * callbacks and schedules two time-outs, one that makes the player ready and one that makes
 * quitting free. The rings beside them are only drawn to match and decide nothing. When the owner
 * calls SetStartingRaceState, a timer counts down, runs mOnStartRace and hides the menu. Hide
 * drops the callbacks and cancels both time-outs, so that a closed menu no longer calls its owner.
 */
#include "game/results/UIMultiplayerStartMenu.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "game/hud/HudTiming.h"
#include "localisation/LocalizedStringBuilder.h"
#include "multiplayer/link/RtmParticipant.h"
#include "ui/sound/IMenuSoundInterface.h"

#include <algorithm>

namespace vx {

namespace {

/// The rings stand full while the panel grows in.
constexpr float RingDelay = 0.33f;
/// A frame takes this much of a second at least and at most off a ring, over its time-out.
constexpr float ShortestStep = 0.01f;
constexpr float LongestStep = 0.032f;
/// Real seconds that a ring goes on draining past its time-out, to catch up on what frames longer than LongestStep
/// held back; then it stops where it is. The owner's tick runs as long as the quit ring may.
constexpr float RingCatchUpTime = 2.3f;

// Fills in what the participant record holds. The ready label, the nitro and the avatar have
// setters of their own, and the caller chooses the picture: the plain car for the player, the
// painted one for the opponent.
void Describe(const UIMultiplayerStartMenu::Side& side, const RtmParticipant& who, const std::string& name,
              std::string picture) {
    side.NameLabel->SetText(name);
    side.PerformanceRating->SetText(std::to_string(who.VehiclePerformanceIndex));
    side.MultiplayerRaceWins->SetText(std::to_string(who.MultiplayerRaceWins));
    side.DriverScore->SetText(std::to_string(who.DriverScore));
    side.VehicleSprite->SetSpriteName(std::move(picture));
}

void ShowNitro(Sprite& sprite, bool hasNitro) { sprite.SetTint(hasNitro ? Color{0, 1, 1} : Color::Bytes(84, 84, 84)); }

void ShowReady(Label& label, bool ready) {
    label.SetText(ready ? LocalizedStringBuilder::Ready() : LocalizedStringBuilder::Waiting());
}

} // namespace

void UIMultiplayerStartMenu::OnCreate() {
    mMainWidgetAE = ScaleAnimatedEnable(MainWidget, {1, 0, 1});
    mStartTimer.OnIntegerSubTick.Subscribe(this, &UIMultiplayerStartMenu::SetStartinLabelValue);
    mStartTimer.OnTick.Subscribe(this, [this] {
        // Must come before Hide, which clears mOnStartRace. If the menu was hidden during the
        // count, nothing is left to call here.
        CallIfSet(std::exchange(mOnStartRace, {}));
        Hide();
    });
}

void UIMultiplayerStartMenu::SetSoundInterface(IMenuSoundInterface* sound) { mSound = sound; }

void UIMultiplayerStartMenu::Show(Action onBuyNitro, Action onReady, std::function<void(bool)> onQuit, Action tick) {
    // Hide doesn't reset mShowed, so a later Show does nothing, and the callbacks passed to it are
    // not kept.
    if (std::exchange(mShowed, true)) {
        return;
    }
    mOnBuyNitro = std::move(onBuyNitro);
    mOnReady = std::move(onReady);
    mOnQuit = std::move(onQuit);
    mOnTick = std::move(tick);
    SetFreeQuitState(false);
    StartingLabel->Owner().SetActive(false);
    mMainWidgetAE.Show(HudTiming::MenuTranstitionTime, HudTiming::MenuDelayTime);
    // The rings are bound here and not in OnCreate; the fill below and DrainRings both need them.
    mReady.Ring = ReadyTimeOutSprite;
    mQuit.Ring = QuitTimeOutSprite;
    for (const TimeOutRing* side : {&mReady, &mQuit}) {
        side->Ring->SetFillAmount(1);
    }
    mRingsStart = DelayedInvoke(this, RingDelay, [this] { StartRings(); });
    // RingDelay is added so that the clocks start with the rings: ready falls due 6.33 seconds
    // after Show, free quitting 16.33.
    mReady.Expiry = DelayedInvoke(this, RingDelay + ReadyTimeOut, [this] { BecomeReady(); });
    mQuit.Expiry = DelayedInvoke(this, RingDelay + QuitTimeOut, [this] {
        // After long frames the ring may still show a rest, so it is emptied by hand.
        QuitTimeOutSprite->SetFillAmount(0);
        SetFreeQuitState(true);
    });
    // Ends by itself after 16 + 2.3 = 18.3 seconds, or earlier through Hide.
    mTickWhileOpen.Tick(this, QuitTimeOut + RingCatchUpTime, [this] { CallIfSet(mOnTick); });
}

// The rings only show the time-outs, which run on their own: long frames hold a ring back behind its clock.
void UIMultiplayerStartMenu::StartRings() {
    mReady.Draining = true;
    // Quitting may have become free during RingDelay; its ring then stays full.
    mQuit.Draining = !mQuitTimeOut;
    mRingsDrained = 0;
    mRingsDrain.Cancel();
    mRingsDrain = {};
    mRingsDrain.Tick(this, std::max(ReadyTimeOut, QuitTimeOut) + RingCatchUpTime, [this] { DrainRings(); });
}

// The step is clamped but mRingsDrained adds up real time, and it is the latter that stops a ring.
// A frame of 0.1 seconds takes 0.032 / 6, about 0.005, off the ready ring instead of 0.017. The
// ring can make up for that until 8.3 seconds have gone by.
void UIMultiplayerStartMenu::DrainRings() {
    const float step = Math::Clamp(Time::RealDelta(), ShortestStep, LongestStep);
    for (const TimeOutRing* side : {&mReady, &mQuit}) {
        if (side->Draining && mRingsDrained < side->TimeOut + RingCatchUpTime) {
            side->Ring->SetFillAmount(side->Ring->FillAmount() - step / side->TimeOut);
        }
    }
    mRingsDrained += Time::RealDelta();
}

void UIMultiplayerStartMenu::Hide() { Hide(HudTiming::MenuTranstitionTime, HudTiming::MenuDelayTime); }

// The rings run on to their end.
void UIMultiplayerStartMenu::Hide(float duration, float delay) {
    // A start count that is already running isn't stopped; at its end it finds mOnStartRace empty
    // and only hides the menu again.
    mOnBuyNitro = mOnReady = mOnStartRace = mOnTick = {};
    mOnQuit = {};
    mReady.Expiry.Cancel();
    mQuit.Expiry.Cancel();
    mTickWhileOpen.Cancel();
    mMainWidgetAE.Hide(duration, delay);
}

void UIMultiplayerStartMenu::SetPlayer(const RtmParticipant& player, const std::string& name) {
    Describe(Player, player, name, player.VehicleName);
}
void UIMultiplayerStartMenu::SetOpponent(const RtmParticipant& opponent, const std::string& name) {
    Describe(Opponent, opponent, name, opponent.PaintedPicture());
}
void UIMultiplayerStartMenu::SetPlayerAvatar(std::shared_ptr<Texture> picture) {
    Player.Avatar->SetTexture(std::move(picture));
}
void UIMultiplayerStartMenu::SetOpponentAvatar(std::shared_ptr<Texture> picture) {
    Opponent.Avatar->SetTexture(std::move(picture));
}
void UIMultiplayerStartMenu::SetOpponentNitro(bool enabled) { ShowNitro(*Opponent.NitroSprite, enabled); }
void UIMultiplayerStartMenu::SetPlayerState(bool ready) { ShowReady(*Player.ReadyLabel, ready); }
void UIMultiplayerStartMenu::SetOpponentState(bool ready) { ShowReady(*Opponent.ReadyLabel, ready); }

void UIMultiplayerStartMenu::SetPlayerNitro(bool enabled, bool buttonEnabled, bool free) {
    ShowNitro(*Player.NitroSprite, enabled);
    // Offered only while there is no nitro yet: a buttonEnabled of true has no effect once enabled
    // is true.
    BuyNitroButton->Owner().SetActive(buttonEnabled && !enabled);
    NitroPriceWidget->Owner().SetActive(!free);
    FreeNitroWidget->Owner().SetActive(free);
}

// The owner may free the quitting early. The time-out is then no longer needed, and the ring stops
// where it is. Passing false only switches the flag and the two widgets; it starts no new
// time-out.
void UIMultiplayerStartMenu::SetFreeQuitState(bool freeQuit) {
    if (freeQuit) {
        mQuit.Expiry.Cancel();
        mQuit.Draining = false;
    }
    mQuitTimeOut = freeQuit;
    PenaltyQuitWidget->Owner().SetActive(!freeQuit);
    FreeToQuitWidget->Owner().SetActive(freeQuit);
}

// Passing false does nothing, so it can't be used to stop a count.
void UIMultiplayerStartMenu::SetStartingRaceState(bool enabled, Action onStartRace) {
    if (enabled) {
        mOnStartRace = std::move(onStartRace);
        StartingLabel->Owner().SetActive(true);
        // Written by hand, because the timer's own values come only as it ticks; until then the
        // label would show its old text.
        SetStartinLabelValue(int(mStartTimer.Interval()));
        mStartTimer.Start(this);
    }
}

void UIMultiplayerStartMenu::SetStartinLabelValue(int value) { StartingLabel->SetText(std::to_string(value)); }

// Copies both cards as they stand on the other menu, then hides this one without animation, which
// also drops its callbacks. The rings, the buttons and the start count are not carried over.
// Without a source nothing changes, and the menu isn't hidden either.
void UIMultiplayerStartMenu::CopyPresentationFrom(const UIMultiplayerStartMenu* source) {
    if (!source) {
        return;
    }
    for (const auto side : {&UIMultiplayerStartMenu::Player, &UIMultiplayerStartMenu::Opponent}) {
        const Side& from = source->*side;
        const Side& to = this->*side;
        // Only fields of the same type can share this list of member pointers, so the sprites and
        // the avatar follow one by one.
        for (const auto label : {&Side::ReadyLabel, &Side::NameLabel, &Side::PerformanceRating,
                                 &Side::MultiplayerRaceWins, &Side::DriverScore}) {
            (to.*label)->SetText((from.*label)->Text());
        }
        to.VehicleSprite->SetSpriteName(from.VehicleSprite->SpriteName());
        to.Avatar->SetTexture(from.Avatar->GetTexture());
        to.NitroSprite->SetTint(from.NitroSprite->Tint());
    }
    Hide(0, 0);
}

void UIMultiplayerStartMenu::OnBuyNitroButtonClicked() {
    PlayButtonSound();
    // A second click still sounds but buys nothing, as the callback has gone.
    CallIfSet(std::exchange(mOnBuyNitro, {}));
}

void UIMultiplayerStartMenu::OnReadyButtonClicked() {
    // Otherwise the time-out would come round to BecomeReady again after the click.
    mReady.Expiry.Cancel();
    PlayButtonSound();
    BecomeReady();
    SetPlayerState(true);
}

void UIMultiplayerStartMenu::BecomeReady() {
    ReadyButton->Owner().SetActive(false);
    // The callback is moved out before it runs. It may therefore hide the menu, which clears
    // mOnReady, without destroying itself halfway through.
    CallIfSet(std::exchange(mOnReady, {}));
}

void UIMultiplayerStartMenu::OnQuitButtonClicked() {
    PlayButtonSound();
    // Only the first click quits. It passes false while the penalty still applies, and true once
    // the time-out or the owner has made quitting free.
    if (const auto quit = std::exchange(mOnQuit, {})) {
        quit(mQuitTimeOut);
    }
}

void UIMultiplayerStartMenu::PlayButtonSound() const {
    if (mSound) {
        mSound->PlayButtonSound();
    }
}

} // namespace vx
