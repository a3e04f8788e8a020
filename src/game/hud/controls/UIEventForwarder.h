// Receives the HUD's buttons: the driving ones go to the input manager, the others to the race manager.
// In a phone's browser, whose press and release notices cannot be trusted, it looks at the touches itself.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class GameManager;
class IOManager;
class IMenuSoundInterface;
class UIManager;
class Widget;

class UIEventForwarder final : public Component {
public:
    /// Before the input manager reads the buttons.
    static constexpr int Order = -20;

    Ref<vx::UIManager> UIManager;
    Ref<Object> SoundControllerObject; ///< Carries the interface sounds; without it the buttons are silent.
    // The buttons that a finger holds down. In a phone's browser they are found under the fingers every frame.
    std::vector<Ref<Widget>> LeftButtons, RightButtons, ThrottleButtons, BrakeButtons;
    Ref<Widget> NitroButton, SelectorButton;
    Ref<Widget> PortraitOneHandNitroButton, PortraitOneHandSelectorButton; ///< Only beside the one-hand stick.

    // The driving buttons' press and release notices.
    void OnThrottlePressed();
    void OnThrottleReleased();
    void OnBrakePressed();
    void OnBrakeReleased();
    void OnHandBrakePressed();
    void OnHandBrakeReleased();
    void OnShiftUpButtonPressed();
    void OnShiftUpButtonReleased();
    void OnShiftDownButtonPressed();
    void OnShiftDownButtonReleased();
    // These four ignore the notices while the fingers are polled, and in an external pause.
    void OnTurnLeftPressed();
    void OnTurnLeftReleased();
    void OnTurnRightPressed();
    void OnTurnRightReleased();
    void OnSelectorButtonPressed();
    void OnSelectorButtonReleased();
    void OnNitroButtonPressed();
    void OnNitroButtonReleased();

    void OnChangeCameraClicked();
    /// The control-change button of older layouts, which none of ours has; it does nothing.
    void OnChangeControlClicked() {}

    // The pause menu.
    void OnPauseButtonClicked();
    void OnPauseContinueButtonClicked();
    void OnPauseMenuButtonClicked();
    void OnPauseRestartButtonClicked();
    void OnPauseAbandonMultiplayerButtonClicked();

    // The result screen.
    void OnGameOverMainMenuButtonClicked() { OnPauseMenuButtonClicked(); }
    void OnGameOverRestartButtonClicked();
    void OnGameOverCarrierContinueButtonClicked();
    void OnGameOverRaceAgainButtonClicked();
    void OnGameOverWatchVideoButtonClicked();
    void OnShareButtonClicked();

    void OnWathcAdNitroButtonClicked();

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    /// Unless the fingers are polled, or the game is paused from outside.
    void PassOn(void (IOManager::*notice)()) const;
    void PollAt(Vec2 screenPoint) const;
    void PlayButtonSound() const;
    void ClickThen(std::function<void(GameManager&)> action);

    Ref<IMenuSoundInterface> mSound;
    bool mAutomaticThrottle = false;
    bool mIsPolling = false;
};

} // namespace vx
