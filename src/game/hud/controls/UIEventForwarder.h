// Receives the HUD's buttons: the driving ones go to the input manager, the others to the race manager.
// In a phone's browser, whose press and release notices cannot be trusted, it looks at the touches itself.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vx {

class GameManager;
class UIManager;
class Widget;

class UIEventForwarder final : public Component {
public:
    /// Before the input manager reads the buttons.
    static constexpr int Order = -20;

    enum class Control { eThrottle, eBrake, eLeft, eRight, eNitro, eSelector, eHandBrake, eShiftUp, eShiftDown };

    Ref<vx::UIManager> UIManager;

    /// Makes a widget hold a driving control down for as long as it is pressed.
    void AddDrivingButton(Widget& button, Control control);
    void OnChangeCameraClicked();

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
    struct DrivingButton {
        Ref<Widget> Button;
        Control Holds;
    };

    void OnDrivingButton(Control control, bool pressed) const;
    void PollAt(Vec2 screenPoint) const;
    void ClickThen(std::function<void(GameManager&)> action);

    std::vector<DrivingButton> mDrivingButtons;
    bool mIsPolling = false;
};

} // namespace vx
