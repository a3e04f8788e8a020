// The result screen: it counts out the race's record, Config::Game::GameOverInfo, and offers the ways to go on.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace vx {

class IMenuSoundInterface;

class UIGameOverManager final : public Component {
public:
    void SetSoundInterface(IMenuSoundInterface* sound);

    /// Calls back when the buttons have arrived.
    void Show(float duration, float delay, bool showWatchVideo, bool withEffect = false, Action onComplete = {});
    void Hide(float duration, float delay, Action onComplete = {});

    /// Counts the total up to the record's, which the caller has doubled already.
    void DuplicateEarning(float duration);
    void HideWatchVideoButton(float duration);
    void ShowCarrierModeBonusMenu(const std::string& bonus, bool bonusIsOnlineCredit, float duration, float delay);

    // Online races.
    void SetPlayerStatus(const std::string& text);
    void SetOpponentStatus(const std::string& text);
    void SetRaceAgainState(bool enabled);
    /// For the rest of the scene.
    void HideRaceAgainButton();
};

} // namespace vx
