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

namespace vx {

namespace {

/// The rings stand full while the panel grows in.
constexpr float RingDelay = 0.33f;
/// A frame takes this much of a second at least and at most off a ring, over its time-out; a ring that long frames
/// held back goes on draining past its time-out to catch up.
constexpr float ShortestStep = 0.01f;
constexpr float LongestStep = 0.032f;
constexpr float DrainOverrun = 2.3f;

/// One player's card.
struct Side {
    Ref<Label> NameLabel, PerformanceRating, MultiplayerRaceWins, DriverScore;
    Ref<Sprite> VehicleSprite;
};

void Describe(const Side& side, const RtmParticipant& who, const std::string& name) {
    side.NameLabel->SetText(name);
    side.PerformanceRating->SetText(std::to_string(who.VehiclePerformanceIndex));
    side.MultiplayerRaceWins->SetText(std::to_string(who.MultiplayerRaceWins));
    side.DriverScore->SetText(std::to_string(who.DriverScore));
    side.VehicleSprite->SetSpriteName(who.VehicleName);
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
        CallIfSet(std::exchange(mOnStartRace, {}));
        Hide();
    });
}

void UIMultiplayerStartMenu::SetSoundInterface(IMenuSoundInterface* sound) { mSound = sound; }

void UIMultiplayerStartMenu::Show(Action onBuyNitro, Action onReady, std::function<void(bool)> onQuit, Action tick) {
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
    ReadyTimeOutSprite->SetFillAmount(1);
    QuitTimeOutSprite->SetFillAmount(1);
    mRingsStart = DelayedInvoke(this, RingDelay, [this] { StartRings(); });
    mReadyTimeOutDelayedInvoke = DelayedInvoke(this, RingDelay + ReadyTimeOut, [this] { BecomeReady(); });
    mQuitTimeOutDelayedInvoke = DelayedInvoke(this, RingDelay + QuitTimeOut, [this] {
        QuitTimeOutSprite->SetFillAmount(0);
        SetFreeQuitState(true);
    });
    mTickWhileOpen.Tick(this, QuitTimeOut + DrainOverrun, [this] { CallIfSet(mOnTick); });
}

// The rings only show the time-outs, which run on their own: long frames hold a ring back behind its clock.
void UIMultiplayerStartMenu::StartRings() {
    Drain(mReadyTimeOutAnimation, ReadyTimeOutSprite, ReadyTimeOut);
    if (!mQuitTimeOut) {
        Drain(mQuitTimeOutAnimation, QuitTimeOutSprite, QuitTimeOut);
    }
}

void UIMultiplayerStartMenu::Drain(CoroutineThread& drain, Ref<Sprite> ring, float timeOut) {
    drain.Cancel();
    drain = {};
    drain.Tick(this, timeOut + DrainOverrun, [ring, timeOut] {
        ring->SetFillAmount(ring->FillAmount() - Math::Clamp(Time::RealDelta(), ShortestStep, LongestStep) / timeOut);
    });
}

void UIMultiplayerStartMenu::Hide() { Hide(HudTiming::MenuTranstitionTime, HudTiming::MenuDelayTime); }

// The rings run on to their end.
void UIMultiplayerStartMenu::Hide(float duration, float delay) {
    mOnBuyNitro = mOnReady = mOnStartRace = mOnTick = {};
    mOnQuit = {};
    mReadyTimeOutDelayedInvoke.Cancel();
    mQuitTimeOutDelayedInvoke.Cancel();
    mTickWhileOpen.Cancel();
    mMainWidgetAE.Hide(duration, delay);
}

void UIMultiplayerStartMenu::SetPlayer(const RtmParticipant& player, const std::string& name) {
    Describe({PlayerLabel, PlayerPerformanceRating, PlayerMultiplayerRaceWins, PlayerDriverScore, PlayerVehicleSprite},
             player, name);
}
void UIMultiplayerStartMenu::SetOpponent(const RtmParticipant& opponent, const std::string& name) {
    Describe({OpponentLabel, OpponentPerformanceRating, OpponentMultiplayerRaceWins, OpponentDriverScore,
              OpponentVehicleSprite},
             opponent, name);
}
void UIMultiplayerStartMenu::SetPlayerAvatar(std::shared_ptr<Texture> picture) {
    PlayerAvatar->SetTexture(std::move(picture));
}
void UIMultiplayerStartMenu::SetOpponentAvatar(std::shared_ptr<Texture> picture) {
    OpponentAvatar->SetTexture(std::move(picture));
}
void UIMultiplayerStartMenu::SetOpponentNitro(bool enabled) { ShowNitro(*OpponentNitroSprite, enabled); }
void UIMultiplayerStartMenu::SetPlayerState(bool ready) { ShowReady(*PlayerReadyLabel, ready); }
void UIMultiplayerStartMenu::SetOpponentState(bool ready) { ShowReady(*OpponentReadyLabel, ready); }

void UIMultiplayerStartMenu::SetPlayerNitro(bool enabled, bool buttonEnabled, bool free) {
    ShowNitro(*PlayerNitroSprite, enabled);
    BuyNitroButton->Owner().SetActive(buttonEnabled && !enabled);
    NitroPriceWidget->Owner().SetActive(!free);
    FreeNitroWidget->Owner().SetActive(free);
}

void UIMultiplayerStartMenu::SetFreeQuitState(bool freeQuit) {
    if (freeQuit) {
        mQuitTimeOutDelayedInvoke.Cancel();
        mQuitTimeOutAnimation.Cancel();
    }
    mQuitTimeOut = freeQuit;
    PenaltyQuitWidget->Owner().SetActive(!freeQuit);
    FreeToQuitWidget->Owner().SetActive(freeQuit);
}

void UIMultiplayerStartMenu::SetStartingRaceState(bool enabled, Action onStartRace) {
    if (enabled) {
        mOnStartRace = std::move(onStartRace);
        StartingLabel->Owner().SetActive(true);
        SetStartinLabelValue(int(mStartTimer.Interval()));
        mStartTimer.Start(this);
    }
}

void UIMultiplayerStartMenu::SetStartinLabelValue(int value) { StartingLabel->SetText(std::to_string(value)); }

void UIMultiplayerStartMenu::CopyPresentationFrom(const UIMultiplayerStartMenu* source) {
    if (!source) {
        return;
    }
    using Page = UIMultiplayerStartMenu;
    for (const auto label :
         {&Page::PlayerReadyLabel, &Page::OpponentReadyLabel, &Page::PlayerLabel, &Page::OpponentLabel,
          &Page::PlayerPerformanceRating, &Page::OpponentPerformanceRating, &Page::PlayerMultiplayerRaceWins,
          &Page::OpponentMultiplayerRaceWins, &Page::PlayerDriverScore, &Page::OpponentDriverScore}) {
        (this->*label)->SetText((source->*label)->Text());
    }
    for (const auto car : {&Page::PlayerVehicleSprite, &Page::OpponentVehicleSprite}) {
        (this->*car)->SetSpriteName((source->*car)->SpriteName());
    }
    for (const auto avatar : {&Page::PlayerAvatar, &Page::OpponentAvatar}) {
        (this->*avatar)->SetTexture((source->*avatar)->GetTexture());
    }
    for (const auto nitro : {&Page::PlayerNitroSprite, &Page::OpponentNitroSprite}) {
        (this->*nitro)->SetTint((source->*nitro)->Tint());
    }
    Hide(0, 0);
}

void UIMultiplayerStartMenu::OnBuyNitroButtonClicked() {
    PlayButtonSound();
    CallIfSet(std::exchange(mOnBuyNitro, {}));
}

void UIMultiplayerStartMenu::OnReadyButtonClicked() {
    mReadyTimeOutDelayedInvoke.Cancel();
    PlayButtonSound();
    BecomeReady();
    SetPlayerState(true);
}

void UIMultiplayerStartMenu::BecomeReady() {
    ReadyButton->Owner().SetActive(false);
    CallIfSet(std::exchange(mOnReady, {}));
}

void UIMultiplayerStartMenu::OnQuitButtonClicked() {
    PlayButtonSound();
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
