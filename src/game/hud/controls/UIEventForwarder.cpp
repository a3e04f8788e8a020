#include "game/hud/controls/UIEventForwarder.h"

#include "engine/widgets/Widget.h"
#include "engine/widgets/pointer/Pointing.h"
#include "foundation/config/Game.h"
#include "foundation/web/QIVSharing.h"
#include "game/entry/QIVStringKeys.h"
#include "game/hud/UIManager.h"
#include "game/hud/controls/DrivingPointers.h"
#include "game/race/GameManager.h"
#include "localisation/LocalizedStringBuilder.h"
#include "player/PlayerData.h"
#include "vehicle/input/IOManager.h"

namespace vx {

namespace {

using IO = IOManager;

struct Wiring {
    void (IO::*Press)();
    void (IO::*Release)();
    void (IO::*Poll)(bool) = nullptr;
    /// Such a control ignores its button's notices while polling, and in an external pause.
    bool IsGuarded = false;
};

/// By UIEventForwarder::Control.
constexpr std::array<Wiring, 9> Wirings{{
    {&IO::OnThrottlePressed, &IO::OnThrottleReleased, &IO::SetThrottleButtonPressed},
    {&IO::OnBrakePressed, &IO::OnBrakeReleased, &IO::SetBrakeButtonPressed},
    {&IO::OnTurnLeftPressed, &IO::OnTurnLeftReleased, &IO::SetTurnLeftButtonPressed, true},
    {&IO::OnTurnRightPressed, &IO::OnTurnRightReleased, &IO::SetTurnRightButtonPressed, true},
    {&IO::OnNitroButtonPressed, &IO::OnNitroButtonReleased, &IO::SetNitroButtonPressed, true},
    {&IO::OnSelectorButtonPressed, &IO::OnSelectorButtonReleased, &IO::SetSelectorButtonPressed, true},
    {&IO::OnHandBrakePressed, &IO::OnHandBrakeReleased},
    {&IO::OnShiftUpButtonPressed, &IO::OnShiftUpButtonReleased},
    {&IO::OnShiftDownButtonPressed, &IO::OnShiftDownButtonReleased},
}};

} // namespace

void UIEventForwarder::OnFirstFrame() {
    mIsPolling = Config::Game::IsRunningOnMobileWebGL() || Config::Game::IsYoutube();
}

void UIEventForwarder::AddDrivingButton(Widget& button, Control control) {
    mDrivingButtons.push_back({button, control});
    button.OnPressEvent.Subscribe(this, [this, control](bool pressed) { OnDrivingButton(control, pressed); });
}

void UIEventForwarder::OnDrivingButton(Control control, bool pressed) const {
    const Wiring& wiring = Wirings[size_t(control)];
    if (!wiring.IsGuarded || (!mIsPolling && !Config::Game::ExternalPause)) {
        std::invoke(pressed ? wiring.Press : wiring.Release, IO::Instance());
    }
}

void UIEventForwarder::OnUpdate() {
    if (!mIsPolling || Config::Game::ExternalPause) {
        return;
    }
    IO& input = IO::Instance();
    input.ResetButtonPressed();
    for (const Pointer& pointer : Input::Pointers()) {
        if (CanDrive(pointer)) {
            PollAt(pointer.Position);
        }
    }
    if (PlayerData::Instance().AutomaticThrottle.Get()) {
        input.SetThrottleButtonPressed(!input.BrakeButtonPressed());
    }
}

void UIEventForwarder::PollAt(Vec2 screenPoint) const {
    const Widget* hit = Pointing::WidgetAt(screenPoint);
    for (const auto& [button, control] : mDrivingButtons) {
        if (const auto poll = Wirings[size_t(control)].Poll; poll && button == hit) {
            std::invoke(poll, IO::Instance(), true);
        }
    }
}

void UIEventForwarder::OnChangeCameraClicked() {
    IO::Instance().ChangeNextCamera();
    UIManager->PlayButtonSound();
}

void UIEventForwarder::ClickThen(std::function<void(GameManager&)> action) {
    UIManager->PlayButtonSound();
    DelayedInvoke(this, HudTiming::ButtonDelay, [action = std::move(action)] { action(GameManager::Instance()); });
}

void UIEventForwarder::OnPauseButtonClicked() {
    if (!GameManager::Instance().CanPause()) {
        return;
    }
    DelayedInvoke(this, HudTiming::ButtonDelay, [this] {
        GameManager& race = GameManager::Instance();
        if (race.CanPause()) {
            race.PauseRace(true);
            race.SetPausedState(true);
        } else {
            // The race has crashed or ended since the press. The result and the offer of more time need the background.
            UIManager->HidePauseMenu(Action{}, !race.HasEnded() && race.RemainingRaceTime() > 0);
        }
    });
}

void UIEventForwarder::OnPauseContinueButtonClicked() {
    ClickThen([this](GameManager& race) {
        if (race.GameState() == GameManager::EGameState::ePaused && race.CanPause()) {
            UIManager->OnPauseResumeButtonCliced();
            race.StartRace(true);
        }
    });
}

void UIEventForwarder::OnPauseMenuButtonClicked() {
    ClickThen([](GameManager& race) { race.LoadMainMenu(); });
}

void UIEventForwarder::OnPauseRestartButtonClicked() { ClickThen(&GameManager::ReloadGameFromPause); }

void UIEventForwarder::OnPauseAbandonMultiplayerButtonClicked() {
    UIManager->PlayButtonSound();
    UIManager->OnPauseResumeButtonCliced();
    GameManager::Instance().EndMultiplayerGame(true, true, false);
}

void UIEventForwarder::OnGameOverRestartButtonClicked() { ClickThen(&GameManager::ReloadGame); }

void UIEventForwarder::OnGameOverCarrierContinueButtonClicked() {
    ClickThen([](GameManager& race) { race.LoadMainMenu(true); });
}

void UIEventForwarder::OnGameOverRaceAgainButtonClicked() { GameManager::Instance().OnRaceAgainButtonClicked(); }

void UIEventForwarder::OnGameOverWatchVideoButtonClicked() {
    GameManager::Instance().OnGameOverWatchVideoButtonClicked();
}

void UIEventForwarder::OnWathcAdNitroButtonClicked() { GameManager::Instance().OnWathcAdNitroButtonClicked(); }

void UIEventForwarder::OnShareButtonClicked() {
    UIManager->PlayButtonSound();
    QIVSharing::Share(LocalizedStringBuilder::Share(), LocalizedStringBuilder::TakeLookAtThis(),
                      QIVStringKeys::Instance().VortaxaAndroidLink);
}

} // namespace vx
