/*
 * Works out from the saved status, the race count and the remote switch whether the prompt is due,
 * and turns the player's answer into a new saved status. The race count is stamped once the
 * opening has finished, and a repeated prompt is measured from that stamp.
 */
#include "menu/dialogs/RateUsMenuManager.h"

#include "contracts/IMenuManager.h"
#include "engine/core/CallIfSet.h"
#include "game/entry/QIVStringKeys.h"
#include "platform/links/Links.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"

namespace vx {
namespace {

// The values of PlayerData::RateUsStatus.
constexpr int NeverAsked = 0;
constexpr int AskLater = 1;
constexpr int NeverAgain = -1;

constexpr int RacesBetweenPrompts = 10;

Saved<int>& Status() { return PlayerData::Instance().RateUsStatus; }
int RacesPlayed() { return PlayerData::GameStat().NumberOfGamesPlayed.Get(); }

} // namespace

bool RateUsMenuManager::IsRateUsEnabled() {
    // A status of -1 rules the prompt out for good, and the strict comparison makes the 11th race
    // the first that can bring it up.
    return Status().Get() >= 0 && RacesPlayed() > RacesBetweenPrompts && RemoteConfig::Instance().RateUsEnabled();
}

void RateUsMenuManager::WarnForRateUs() {
    constexpr float Delay = 1;
    // Widened before subtracting, so that the difference cannot overflow an int.
    const int64_t racesSincePrompt = int64_t{RacesPlayed()} - PlayerData::Instance().LastRateUsWarnNumGamePlayed.Get();
    const int status = Status().Get();
    // After "later", a stamp of 12 keeps the prompt away at 22 races, since 10 is not more than
    // 10, and lets it open at 23.
    if (IsRateUsEnabled() && (status == NeverAsked || (status == AskLater && racesSincePrompt > RacesBetweenPrompts))) {
        FadeInUI(IMenuManager::MenuConfig::MenuTranstitionTime, Delay);
    }
}

void RateUsMenuManager::ShowWidget(float duration, float delay, Action onComplete) {
    MenuPopUp::ShowWidget(duration, delay, [onComplete = std::move(onComplete)] {
        PlayerData::Instance().LastRateUsWarnNumGamePlayed.Set(RacesPlayed());
        CallIfSet(onComplete);
    });
}

void RateUsMenuManager::HideWidget(float duration, float delay, Action onComplete) {
    MenuPopUp::HideWidget(duration, delay, [this, onComplete = std::move(onComplete)] {
        CallIfSet(onComplete);
        OnClosedEvent.Fire();
    });
}

void RateUsMenuManager::OnRateButtonClicked() {
    CloseThen([] {
        Links::Open(QIVStringKeys::Instance().VortaxaAndroidLink);
        Status().Set(NeverAgain);
    });
}

void RateUsMenuManager::OnLaterButtonClicked() {
    CloseThen([] { Status().Set(AskLater); });
}

void RateUsMenuManager::OnNeverButtonClicked() {
    CloseThen([] { Status().Set(NeverAgain); });
}

void RateUsMenuManager::OnCloseButtonClicked() {
    // Stored before the slide, because CloseThen drops its result when the pop-up is already
    // closing.
    Status().Set(AskLater);
    CloseThen();
}

} // namespace vx
