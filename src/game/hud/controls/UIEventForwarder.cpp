/*
 * Turns the HUD's button notices into calls on the input manager and the race manager.
 * OnFirstFrame decides once whether the fingers are polled. If they are not, the turn, selector
 * and nitro notices pass through PassOn; if they are, PassOn drops them, and OnUpdate clears the
 * pressed state each frame and builds it again from the pointers through PollAt. Most menu clicks
 * go through ClickThen, which sounds the click at once and acts on the race after a short delay.
 */
#include "game/hud/controls/UIEventForwarder.h"

#include "engine/scene/Scenes.h"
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
#include "ui/sound/IMenuSoundInterface.h"
#include "vehicle/input/IOManager.h"

namespace vx {

namespace {
using IO = IOManager;
} // namespace

// Until this has run, mIsPolling is false and there is no sound, so notices count as coming from
// real buttons.
void UIEventForwarder::OnFirstFrame() {
    mSound = SoundControllerObject ? SoundControllerObject->Get<IMenuSoundInterface>() : nullptr;
    mIsPolling = Config::Game::IsRunningOnMobileWebGL() || Config::Game::IsYoutube();
    // The in-race settings may turn it over; the race says so.
    mAutomaticThrottle = PlayerData::Instance().AutomaticThrottle.Get();
    // A scene without a race keeps the saved setting.
    if (const Ref<GameManager> race = Scenes::FindComponent<GameManager>()) {
        race->OnAutoThrottleStateChanged.Subscribe(this, [this](bool enabled) { mAutomaticThrottle = enabled; });
    }
}

// The throttle, brake, handbrake and shift notices go straight to the input manager, with no test
// for polling or for an external pause.
void UIEventForwarder::OnThrottlePressed() { IO::Instance().OnThrottlePressed(); }
void UIEventForwarder::OnThrottleReleased() { IO::Instance().OnThrottleReleased(); }
void UIEventForwarder::OnBrakePressed() { IO::Instance().OnBrakePressed(); }
void UIEventForwarder::OnBrakeReleased() { IO::Instance().OnBrakeReleased(); }
void UIEventForwarder::OnHandBrakePressed() { IO::Instance().OnHandBrakePressed(); }
void UIEventForwarder::OnHandBrakeReleased() { IO::Instance().OnHandBrakeReleased(); }
void UIEventForwarder::OnShiftUpButtonPressed() { IO::Instance().OnShiftUpButtonPressed(); }
void UIEventForwarder::OnShiftUpButtonReleased() { IO::Instance().OnShiftUpButtonReleased(); }
void UIEventForwarder::OnShiftDownButtonPressed() { IO::Instance().OnShiftDownButtonPressed(); }
void UIEventForwarder::OnShiftDownButtonReleased() { IO::Instance().OnShiftDownButtonReleased(); }

// The notice comes as a member pointer, so that the eight callers below share one test. A notice
// let through while the fingers are polled would compete with the state that OnUpdate sets.
void UIEventForwarder::PassOn(void (IOManager::*notice)()) const {
    if (!mIsPolling && !Config::Game::ExternalPause) {
        std::invoke(notice, IO::Instance());
    }
}

void UIEventForwarder::OnTurnLeftPressed() { PassOn(&IO::OnTurnLeftPressed); }
void UIEventForwarder::OnTurnLeftReleased() { PassOn(&IO::OnTurnLeftReleased); }
void UIEventForwarder::OnTurnRightPressed() { PassOn(&IO::OnTurnRightPressed); }
void UIEventForwarder::OnTurnRightReleased() { PassOn(&IO::OnTurnRightReleased); }
void UIEventForwarder::OnSelectorButtonPressed() { PassOn(&IO::OnSelectorButtonPressed); }
void UIEventForwarder::OnSelectorButtonReleased() { PassOn(&IO::OnSelectorButtonReleased); }
void UIEventForwarder::OnNitroButtonPressed() { PassOn(&IO::OnNitroButtonPressed); }
void UIEventForwarder::OnNitroButtonReleased() { PassOn(&IO::OnNitroButtonReleased); }

// In an external pause this returns before the reset, so polling neither clears nor sets a button
// until the pause is over.
void UIEventForwarder::OnUpdate() {
    if (!mIsPolling || Config::Game::ExternalPause) {
        return;
    }
    IO& input = IO::Instance();
    // Has to come before the loop: PollAt only ever sets a button to true, so without the reset a
    // control would stay down after its finger had lifted.
    input.ResetButtonPressed();
    // Each finger adds its own control, so one can steer left while another brakes in the same
    // frame.
    for (const Pointer& pointer : Input::Pointers()) {
        if (CanDrive(pointer)) {
            PollAt(pointer.Position);
        }
    }
    // Has to follow the loop, whose brake state it reads. With no finger on the brake the throttle
    // goes down; with one there it comes up, even if another finger is on a throttle button.
    if (mAutomaticThrottle) {
        input.SetThrottleButtonPressed(!input.BrakeButtonPressed());
    }
}

// The first button under the finger holds its control down.
void UIEventForwarder::PollAt(Vec2 screenPoint) const {
    const Widget* hit = Pointing::WidgetAt(screenPoint);
    // A null hit must not reach the comparisons below, where it could match a button reference
    // that a layout leaves unset.
    if (!hit) {
        return;
    }
    const auto isIn = [hit](const std::vector<Ref<Widget>>& buttons) {
        return std::ranges::any_of(buttons, [hit](const Ref<Widget>& button) { return button == hit; });
    };

    IO& input = IO::Instance();
    // One finger holds at most one control. A widget that stood in two of the lists would count
    // for the first one tested.
    if (isIn(LeftButtons)) {
        input.SetTurnLeftButtonPressed(true);
    } else if (isIn(RightButtons)) {
        input.SetTurnRightButtonPressed(true);
    } else if (isIn(ThrottleButtons)) {
        input.SetThrottleButtonPressed(true);
    } else if (isIn(BrakeButtons)) {
        input.SetBrakeButtonPressed(true);
    } else if (hit == NitroButton || hit == PortraitOneHandNitroButton) {
        input.SetNitroButtonPressed(true);
    } else if (hit == SelectorButton || hit == PortraitOneHandSelectorButton) {
        input.SetSelectorButtonPressed(true);
    }
}

// Sounds play in real time, so the click leaves the time scale alone, also while the pause or the gearbox's question
// holds the race.
void UIEventForwarder::PlayButtonSound() const {
    if (mSound) {
        mSound->PlayButtonSound();
    }
}

// The camera changes at once, with no delay and no look at the race's state.
void UIEventForwarder::OnChangeCameraClicked() {
    IO::Instance().ChangeNextCamera();
    PlayButtonSound();
}

// The race manager is looked up when the action runs, not at the click. The race can change during
// the delay, so an action that depends on its state has to test it then.
void UIEventForwarder::ClickThen(std::function<void(GameManager&)> action) {
    PlayButtonSound();
    DelayedInvoke(this, HudTiming::ButtonDelay, [action = std::move(action)] { action(GameManager::Instance()); });
}

void UIEventForwarder::OnPauseButtonClicked() {
    // Tested twice: here, so that a press at the wrong moment starts nothing, and again after the
    // delay, when the race may no longer allow a pause.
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
        // Tested after the delay, since the race may have left the paused state since the click.
        // Then neither the menu nor the race is touched.
        if (race.GameState() == GameManager::EGameState::ePaused && race.CanPause()) {
            UIManager->OnPauseResumeButtonCliced();
            race.StartRace(true);
        }
    });
}

// Also serves the main menu button of the result screen.
void UIEventForwarder::OnPauseMenuButtonClicked() {
    ClickThen([](GameManager& race) { race.LoadMainMenu(); });
}

// ClickThen calls the member function on the race manager that it looks up after the delay.
void UIEventForwarder::OnPauseRestartButtonClicked() { ClickThen(&GameManager::ReloadGameFromPause); }

// Unlike the other pause menu buttons this one does not wait: the menu is told to resume and the
// multiplayer game ends within the click itself.
void UIEventForwarder::OnPauseAbandonMultiplayerButtonClicked() {
    PlayButtonSound();
    UIManager->OnPauseResumeButtonCliced();
    GameManager::Instance().EndMultiplayerGame(true, true, false);
}

void UIEventForwarder::OnGameOverRestartButtonClicked() { ClickThen(&GameManager::ReloadGame); }

void UIEventForwarder::OnGameOverCarrierContinueButtonClicked() {
    ClickThen([](GameManager& race) { race.LoadMainMenu(true); });
}

// This button and the two video ones below go straight to the race manager, with neither click
// sound nor delay from here.
void UIEventForwarder::OnGameOverRaceAgainButtonClicked() { GameManager::Instance().OnRaceAgainButtonClicked(); }

void UIEventForwarder::OnGameOverWatchVideoButtonClicked() {
    GameManager::Instance().OnGameOverWatchVideoButtonClicked();
}

void UIEventForwarder::OnWathcAdNitroButtonClicked() { GameManager::Instance().OnWathcAdNitroButtonClicked(); }

void UIEventForwarder::OnShareButtonClicked() {
    PlayButtonSound();
    QIVSharing::Share(LocalizedStringBuilder::Share(), LocalizedStringBuilder::TakeLookAtThis(),
                      QIVStringKeys::Instance().VortaxaAndroidLink);
}

} // namespace vx
