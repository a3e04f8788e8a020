// Provoking the race's rarer paths, and `watch-race`, which fails a script when the race and its HUD disagree.
#include "contracts/IVehicleControlInterface.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/widgets/Widget.h"
#include "foundation/timers/GameSpeed.h"
#include "game/hud/UIManager.h"
#include "game/race/GameManager.h"
#include "game/tutorial/UITutorial.h"
#include "multiplayer/invitation/QIVInviteLinkManager.h"
#include "player/PlayerData.h"

#include <fmt/core.h>

namespace vx::Drive {
namespace {

using State = GameManager::EGameState;

/// Longer than any slide.
constexpr float Grace = 1;

// Null covers both a scene without a race and a race that exists but has not finished
// initializing, so callers need only one test.
GameManager* RunningRace() {
    auto* race = Scenes::FindComponent<GameManager>();
    return race && race->Initialized() ? race : nullptr;
}

GameManager& NeedRace() {
    if (!RunningRace()) {
        throw Failure("expected a race, found the scene " + Scenes::ActiveName());
    }
    return *RunningRace();
}

/// Null when all is well.
const char* Disagreement(const GameManager& race) {
    // The HUD is dereferenced unchecked, so pass only a race that RunningRace has let through, as
    // Watch does.
    const UIManager& hud = *race.Hud();
    const bool showsPause = hud.PauseMenu->Owner().IsActive();
    const bool isDriving = race.GameState() == State::eRacing && race.CanPause();
    if (showsPause && race.GameState() != State::ePaused) {
        return "the pause menu over a race that is not paused";
    }
    // The pair of pause checks differs on purpose: a menu is wrong over any unpaused race, but a
    // missing menu counts only while CanPause() holds.
    if (!showsPause && race.GameState() == State::ePaused && race.CanPause()) {
        return "a pause without its menu";
    }
    if (isDriving && (hud.BGSprite->Owner().IsActive() || hud.IsGameOverContinueActive() || hud.IsExtraLifeActive())) {
        return "a race behind an overlay";
    }
    // Held speed is tolerated until TutorialShown is set.
    if (isDriving && GameSpeed::IsHeld() && PlayerData::Instance().TutorialShown.Get()) {
        return "a race that stands still";
    }
    return nullptr;
}

// The count lives behind a shared pointer because the handler is a const lambda and any copies of
// it must share one total. With frames of 0.25 s a lasting fault reaches 1.0 on the fourth, which
// is not yet above Grace, and throws on the fifth.
void Watch(Session& session, const Words& /*words*/) {
    session.OnAfterFrame.Subscribe([seconds = std::make_shared<float>(0)] {
        // Held frames and a missing race both give null, which sets the count back to zero.
        const char* fault = RunningRace() && !Engine::AreFramesHeld() ? Disagreement(*RunningRace()) : nullptr;
        *seconds = fault ? *seconds + Time::RealDelta() : 0;
        if (*seconds > Grace) {
            // The count is above zero only if this very frame had a fault, so the pointer is not
            // null here.
            throw Failure(fmt::format("found {}", fault));
        }
    });
}

void Provoke(Session& /*session*/, const Words& words) {
    if (words[0] == "crash") {
        NeedRace().Vehicle()->OnCrashEvent.Fire(Vec3{0}, true);
    } else if (words[0] == "overtake") {
        // NeedRace throws Failure when no race is running, whereas a race without a tutorial falls
        // through to the ScriptError at the end.
        NeedRace().Vehicle()->OnOverTakeEvent.Fire(true);
    } else if (words[0] == "tutorial-failure" && NeedRace().Hud()->mTutorial) {
        NeedRace().Hud()->mTutorial->TutorialException();
    } else if (words[0] == "invitation") {
        // This is the one choice that does not ask for a race.
        QIVInviteLinkManager::Instance().OnNativeDeepLinkReceived(QIVInviteLinkManager::InviteLink({{"ROOMID", "1"}}));
    } else {
        throw ScriptError("cannot provoke \"" + words[0] + "\" here");
    }
}

const Topic RaceFaults([](Vocabulary& words) {
    words.Commands["watch-race"] = {0, 0, "watch-race", Watch};
    words.Commands["provoke"] = {1, 1, "provoke crash|overtake|tutorial-failure|invitation", Provoke};
});

} // namespace
} // namespace vx::Drive
