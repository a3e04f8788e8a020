// The page for signing in and out, and for the leaderboards and the achievements.
#pragma once

#include "engine/scene/Component.h"
#include "ui/sound/ButtonSound.h"

namespace vx {

class GameServiceInterface;
class Label;
class Widget;

class MenuGameServices final : public Component, public ButtonSound {
public:
    Ref<Label> LogInLabel;
    Ref<Widget> LoginButtonWidget; ///< Shown while signed out.

    void OnLogInButtonClicked();
    void OnLeaderboardsButtonClicked();
    void OnAchievementsButtonClicked();
    void ShowAccount();
    void OnAuthenticated(bool success);

    void OnEnable() override { ShowAccount(); }
    void OnFirstFrame() override;

private:
    /// Asks a guest to sign in instead.
    void OpenScreen(void (GameServiceInterface::*show)());
};

} // namespace vx
