/*
 * Picks the layout when a scene is built and then watches the screen's shape every frame. A menu
 * has one root, and its watch ends once the request to turn is accepted. A race has two, one of
 * them inactive; its watch unlocks rotation when the race allows it and starts Switch, which hands
 * the race to the other HUD or goes back. mActivePortrait changes only after a successful swap.
 */
#include "game/orientation/UIRootSpawner.h"

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "foundation/QIVUtils.h"
#include "game/hud/UIManager.h"
#include "game/race/GameManager.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "ui/screen/ScreenSizeManager.h"

namespace vx {

namespace {

/// Nothing for a square screen.
std::optional<bool> IsScreenUpright() {
    return Screen::Width() == Screen::Height() ? std::nullopt : std::optional(Screen::Height() > Screen::Width());
}

} // namespace

void UIRootSpawner::ChooseOrientation() {
    // An override already in place is kept; the screen's shape decides only when there is none.
    if (Config::Game::AutomaticOrientationEnabled() && !Config::Game::HasRuntimeOrientationOverride()) {
        Config::Game::SetRuntimeOrientationOverride(IsScreenUpright());
    }
    mActivePortrait = Config::Game::IsPortrait();
}

void UIRootSpawner::SpawnRace(const RootBuilder& build) {
    ChooseOrientation();
    mSwapsRoots = Config::Game::AutomaticOrientationEnabled();
    if (!mSwapsRoots) {
        build(mActivePortrait);
        return;
    }
    mLandscapeRoot = build(false);
    mPortraitRoot = build(true);
    RootFor(!mActivePortrait).SetActive(false);
    ScreenSizeManager::SetAutoRotationEnabled(false, mActivePortrait);
}

void UIRootSpawner::SpawnMenu(const RootBuilder& build, std::function<bool(bool)> requestOrientation) {
    ChooseOrientation();
    build(mActivePortrait);
    mRequestOrientation = std::move(requestOrientation);
}

void UIRootSpawner::OnFirstFrame() {
    if (Config::Game::AutomaticOrientationEnabled()) {
        StartRoutine(mSwapsRoots ? WatchRace() : WatchMenu());
    }
}

void UIRootSpawner::OnDestroy() {
    if (mSwapsRoots) {
        // The race's watch may have unlocked rotation, so it is locked again to the layout last in
        // use.
        ScreenSizeManager::SetAutoRotationEnabled(false, mActivePortrait);
    }
}

// An empty optional equals neither true nor false, so a square screen never counts as turned.
bool UIRootSpawner::HasTurned() const { return IsScreenUpright() == !mActivePortrait; }

Routine UIRootSpawner::WatchMenu() {
    // The order matters: the request is made only after the startup grace and a real turn. A
    // refusal leads to another try in the next frame.
    while (!ScreenSizeManager::StartupGraceCompleted() || !HasTurned() || !mRequestOrientation(!mActivePortrait)) {
        co_await NextFrame();
    }
}

Routine UIRootSpawner::WatchRace() {
    float allowedFor = 0;
    bool isUnlocked = false;
    for (const Ref<GameManager> race = GameManager::Instance(); race;) {
        // Nothing is judged during a swap, as mActivePortrait still holds the old layout and would
        // start a second one.
        if (!IsRoutineRunning(mSwitch)) {
            const bool isAllowed = race->Initialized() && ScreenSizeManager::StartupGraceCompleted() &&
                                   race->CanApplyGameplayOrientationChange();
            // One frame that forbids turning starts the count afresh. With frames of 0.1 seconds,
            // the fourth allowed one in a row passes the 0.35 limit.
            allowedFor = isAllowed ? allowedFor + Time::RealDelta() : 0;
            const bool isStable = allowedFor >= GameplayOrientationUnlockStabilitySeconds;
            if (std::exchange(isUnlocked, isStable) != isStable) {
                ScreenSizeManager::SetAutoRotationEnabled(isStable, mActivePortrait);
            }
            if (isStable && HasTurned()) {
                mSwitch = StartRoutine(Switch());
            }
        }
        co_await NextFrame();
    }
}

void UIRootSpawner::Activate(bool portrait) const {
    Config::Game::SetRuntimeOrientationOverride(portrait);
    GameManager::Instance().ResetGameplayInputForOrientationChange(portrait);
    // The old HUD is prepared while its root is still active, and the new one only after its root
    // has been activated.
    RootFor(!portrait).Get<UIManager>()->PrepareForOrientationDeactivation();
    RootFor(!portrait).SetActive(false);
    RootFor(portrait).SetActive(true);
    RootFor(portrait).Get<UIManager>()->PrepareForOrientationActivation();
}

Routine UIRootSpawner::Switch() {
    const bool target = !mActivePortrait;
    GameManager::GameplayOrientationUIState state = GameManager::Instance().CaptureGameplayOrientationUIState();
    Activate(target);
    // One-hand play has controls of its own, so these two are read in the new orientation.
    state.ControllerMode = PlayerData::Instance().ControllerMode.Get();
    state.AutomaticTransmission = PlayerData::Instance().AutomaticTransmission.Get();

    const Ref<UIManager> hud = RootFor(target).Get<UIManager>();
    const double deadline = Time::RealNow() + GameplayUIStartTimeoutSeconds;
    // A root that was inactive until now may not have started its HUD. After the deadline the
    // rebind is still tried, and its result decides.
    while (!hud->StartCompleted() && Time::RealNow() < deadline) {
        co_await NextFrame();
    }
    if (GameManager::Instance().TryRebindGameplayUIForOrientation(hud.Get(), target, state)) {
        mActivePortrait = target;
        PlayerData::Instance().PortraitModeEnabled.Set(target);
    } else {
        // mActivePortrait is still the old layout here, so the same call undoes the swap, override
        // and input included.
        Activate(mActivePortrait);
        QIVUtils::Log("[GameplayOrientation] Swap failed; previous UIRoot restored.");
    }
}

} // namespace vx
