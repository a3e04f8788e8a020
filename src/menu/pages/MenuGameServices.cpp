/*
 * Keeps the sign-in button and its label in step with the game service, and opens the service's
 * screens for a player who is signed in. The state is read whenever the page is enabled, and
 * followed through the service's event from the first frame on. Clicks sound at once, while the
 * platform's screens open after a short delay.
 */
#include "menu/pages/MenuGameServices.h"

#include "engine/widgets/Label.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "localisation/LocalizedStringBuilder.h"
#include "services/games/GameServiceInterface.h"

namespace vx {
namespace {

/// Lets the click be heard before the platform's screen holds the game.
constexpr float PlatformDelay = 0.3f;

} // namespace

void MenuGameServices::ShowAccount() { OnAuthenticated(GameServiceInterface::Instance().IsAuthenticated()); }

void MenuGameServices::OnFirstFrame() {
    GameServiceInterface::Instance().OnAuthenticatedEvent.Subscribe(this, &MenuGameServices::OnAuthenticated);
}

void MenuGameServices::OnAuthenticated(bool success) {
    LoginButtonWidget->Owner().SetActive(!success);
    LogInLabel->SetText(success ? LocalizedStringBuilder::SignOut() : LocalizedStringBuilder::SignIn());
}

void MenuGameServices::OnLogInButtonClicked() {
    PlayButtonSound();
    GameServiceInterface& service = GameServiceInterface::Instance();
    if (service.IsAuthenticated()) {
        service.SignOut();
        // Signing out updates the page directly, without waiting for the event.
        OnAuthenticated(false);
    } else {
        DelayedInvoke(this, PlatformDelay, [] { GameServiceInterface::Instance().SignIn({}, false); });
    }
}

void MenuGameServices::OnLeaderboardsButtonClicked() { OpenScreen(&GameServiceInterface::ShowLeaderboardUI); }

void MenuGameServices::OnAchievementsButtonClicked() { OpenScreen(&GameServiceInterface::ShowAchievementsUI); }

void MenuGameServices::OpenScreen(void (GameServiceInterface::*show)()) {
    PlayButtonSound();
    if (GameServiceInterface::Instance().IsAuthenticated()) {
        // The lambda keeps only the method pointer and fetches the service again when the delay is
        // over.
        DelayedInvoke(this, PlatformDelay, [show] { (GameServiceInterface::Instance().*show)(); });
    } else {
        OnLogInButtonClicked();
    }
}

} // namespace vx
