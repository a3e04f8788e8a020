// Asks a player who has raced enough to rate the game, and again after enough further races.
#pragma once

#include "menu/dialogs/SlidingPopUp.h"

namespace vx {

class RateUsMenuManager final : public MenuPopUp {
public:
    Event<> OnClosedEvent;

    static bool IsRateUsEnabled();
    /// Opens, a second later, if it is due.
    void WarnForRateUs();
    void ShowWidget(float duration, float delay, Action onComplete = {}) override;
    void HideWidget(float duration, float delay, Action onComplete = {}) override;

    void OnRateButtonClicked();
    void OnLaterButtonClicked();
    void OnNeverButtonClicked();
    void OnCloseButtonClicked();
};

} // namespace vx
