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

using Side = UIMultiplayerStartMenu::Side;

/// The rings stand full while the panel grows in.
constexpr float RingDelay = 0.33f;

void Describe(const Side& side, const RtmParticipant& who, const std::string& name) {
    side.NameLabel->SetText(name);
    side.PerformanceRating->SetText(std::to_string(who.VehiclePerformanceIndex));
    side.MultiplayerRaceWins->SetText(std::to_string(who.MultiplayerRaceWins));
    side.DriverScore->SetText(std::to_string(who.DriverScore));
    side.VehicleSprite->SetSpriteName(who.VehicleName);
}

void ShowNitro(const Side& side, bool hasNitro) {
    side.NitroSprite->SetTint(hasNitro ? Color{0, 1, 1} : Color::Bytes(84, 84, 84));
}

void ShowReady(const Side& side, bool ready) {
    side.ReadyLabel->SetText(ready ? LocalizedStringBuilder::Ready() : LocalizedStringBuilder::Waiting());
}

void Copy(const Side& from, const Side& to) {
    for (const auto label : {&Side::NameLabel, &Side::ReadyLabel, &Side::PerformanceRating, &Side::MultiplayerRaceWins,
                             &Side::DriverScore}) {
        (to.*label)->SetText((from.*label)->Text());
    }
    to.VehicleSprite->SetSpriteName(from.VehicleSprite->SpriteName());
    to.NitroSprite->SetTint(from.NitroSprite->Tint());
    to.Avatar->SetTexture(from.Avatar->GetTexture());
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
    mTickWhileOpen = std::move(tick);
    SetFreeQuitState(false);
    StartingLabel->Owner().SetActive(false);
    mMainWidgetAE.Show(HudTiming::MenuTranstitionTime, HudTiming::MenuDelayTime);
    mWaiting = StartRoutine(Wait());
}

// The rings and their time-outs read one clock, so a ring is empty just when its time is up.
Routine UIMultiplayerStartMenu::Wait() {
    bool hasQuitTimedOut = false;
    for (float waited = -RingDelay;; waited += Time::RealDelta()) {
        ReadyTimeOutSprite->SetFillAmount(1 - waited / ReadyTimeOut);
        QuitTimeOutSprite->SetFillAmount(1 - waited / QuitTimeOut);
        if (waited >= ReadyTimeOut) {
            BecomeReady();
        }
        if (waited >= QuitTimeOut && !std::exchange(hasQuitTimedOut, true)) {
            SetFreeQuitState(true);
        }
        CallIfSet(mTickWhileOpen);
        co_await NextFrame{};
    }
}

void UIMultiplayerStartMenu::Hide() { Hide(HudTiming::MenuTranstitionTime, HudTiming::MenuDelayTime); }

void UIMultiplayerStartMenu::Hide(float duration, float delay) {
    mOnBuyNitro = mOnReady = mOnStartRace = mTickWhileOpen = {};
    mOnQuit = {};
    StopRoutine(mWaiting);
    mMainWidgetAE.Hide(duration, delay);
}

void UIMultiplayerStartMenu::SetPlayer(const RtmParticipant& player, const std::string& name) {
    Describe(Player, player, name);
}
void UIMultiplayerStartMenu::SetOpponent(const RtmParticipant& opponent, const std::string& name) {
    Describe(Opponent, opponent, name);
}
void UIMultiplayerStartMenu::SetPlayerAvatar(std::shared_ptr<Texture> picture) {
    Player.Avatar->SetTexture(std::move(picture));
}
void UIMultiplayerStartMenu::SetOpponentAvatar(std::shared_ptr<Texture> picture) {
    Opponent.Avatar->SetTexture(std::move(picture));
}
std::shared_ptr<Texture> UIMultiplayerStartMenu::PlayerAvatar() const { return Player.Avatar->GetTexture(); }
std::shared_ptr<Texture> UIMultiplayerStartMenu::OpponentAvatar() const { return Opponent.Avatar->GetTexture(); }
void UIMultiplayerStartMenu::SetOpponentNitro(bool enabled) { ShowNitro(Opponent, enabled); }
void UIMultiplayerStartMenu::SetPlayerState(bool ready) { ShowReady(Player, ready); }
void UIMultiplayerStartMenu::SetOpponentState(bool ready) { ShowReady(Opponent, ready); }

void UIMultiplayerStartMenu::SetPlayerNitro(bool enabled, bool buttonEnabled, bool free) {
    ShowNitro(Player, enabled);
    BuyNitroButton->Owner().SetActive(buttonEnabled && !enabled);
    NitroPriceWidget->Owner().SetActive(!free);
    FreeNitroWidget->Owner().SetActive(free);
}

void UIMultiplayerStartMenu::SetFreeQuitState(bool freeQuit) {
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
    if (source) {
        Copy(source->Player, Player);
        Copy(source->Opponent, Opponent);
        Hide(0, 0);
    }
}

void UIMultiplayerStartMenu::OnBuyNitroButtonClicked() {
    PlayButtonSound();
    CallIfSet(std::exchange(mOnBuyNitro, {}));
}

void UIMultiplayerStartMenu::OnReadyButtonClicked() {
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
