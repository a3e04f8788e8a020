/*
 * Decides, while the scene is being built, which interface root it uses, and later follows turns
 * of the device. A race with automatic orientation gets both roots with one asleep, and other
 * scenes get a single one. The first frame starts a routine that checks once a frame, for the race
 * or for the menu. In a race it hands a turn to Switch, which either binds the other root's HUD or
 * brings the previous root back. mActivePortrait says which root is in use, and a swap changes it
 * only after the rebind has succeeded.
 */
#include "menu/orientation/UIRootSpawner.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "foundation/QIVUtils.h"
#include "game/hud/UIManager.h"
#include "game/race/GameManager.h"
#include "menu/connector/MenuManagerConnector.h"
#include "menu/garage/RTSCam.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "ui/screen/ScreenSizeManager.h"

#include <fmt/format.h>

namespace vx {

namespace {

/// Nothing for a square screen.
std::optional<bool> IsScreenUpright() {
    // A screen of 1080 by 1920 gives true, 1920 by 1080 gives false.
    return Screen::Width() == Screen::Height() ? std::nullopt : std::optional(Screen::Height() > Screen::Width());
}

const char* NameOf(ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::ePortrait: return "Portrait";
    case ScreenOrientation::ePortraitUpsideDown: return "PortraitUpsideDown";
    case ScreenOrientation::eLandscapeLeft: return "LandscapeLeft";
    case ScreenOrientation::eLandscapeRight: return "LandscapeRight";
    case ScreenOrientation::eAutoRotation: return "AutoRotation";
    }
    return "Unknown";
}

/// How the device is held, from which way gravity pulls across its screen.
const char* DeviceOrientationName() {
    // Used only for the log; HasTurned goes by the screen's size. A pull of (0.1, -0.9, -0.3) is
    // Portrait, as y outweighs x and is negative, while (0.1, 0.2, -0.95) is FaceUp because
    // neither x nor y reaches a half.
    const Vec3 pull = Input::Acceleration();
    if (std::abs(pull.x) < 0.5f && std::abs(pull.y) < 0.5f) {
        return std::abs(pull.z) < 0.5f ? "Unknown" : (pull.z < 0 ? "FaceUp" : "FaceDown");
    }
    if (std::abs(pull.x) > std::abs(pull.y)) {
        return pull.x < 0 ? "LandscapeLeft" : "LandscapeRight";
    }
    return pull.y < 0 ? "Portrait" : "PortraitUpsideDown";
}

const char* Flag(bool value) { return value ? "True" : "False"; }

} // namespace

UIManager* UIRootSpawner::UIRootReferenceBinder::FindUIManager(const Object* root) {
    return root ? root->GetInChildren<UIManager>(Search::eAll) : nullptr;
}

MenuManagerConnector* UIRootSpawner::UIRootReferenceBinder::FindMenuConnector(const Object* root) {
    return root ? root->GetInChildren<MenuManagerConnector>(Search::eAll) : nullptr;
}

// With no cameras held the search is skipped altogether. Each camera is handed over only if
// present, so an empty one never wipes what the connector already has.
void UIRootSpawner::UIRootReferenceBinder::BindMenuRoot(const Object* root) const {
    MenuManagerConnector* connector = HasMenuReferences() ? FindMenuConnector(root) : nullptr;
    if (!connector) {
        return;
    }
    if (MenuCamera) {
        connector->MainCamera = MenuCamera;
    }
    if (MenuRtsCam) {
        connector->mRTSCam = MenuRtsCam;
    }
}

void UIRootSpawner::Spawn() {
    // Filled first, because both the menu test below and the binding in SelectOneRoot rely on it.
    mBinder = {MenuCamera, MenuRtsCam};
    // An override already in force is kept. The new one has to be set before the roots are chosen,
    // since both ways of choosing ask IsPortrait.
    if (Config::Game::AutomaticOrientationEnabled() && !Config::Game::HasRuntimeOrientationOverride()) {
        Config::Game::SetRuntimeOrientationOverride(IsScreenUpright()); // None for a square screen.
    }
    // A race is recognised by the UIManager in the landscape root, so this must come before
    // SelectOneRoot, which may destroy that root. Without a landscape root the scene does not
    // count as a race.
    mIsRaceScene = UIRootReferenceBinder::FindUIManager(BakedLandscapeRoot.Get()) != nullptr;
    mIsMenuScene = mBinder.HasMenuReferences();
    if (mIsRaceScene && Config::Game::AutomaticOrientationEnabled()) {
        PrepareBothRoots();
        // Rotation stays locked until WatchRace finds that the race allows a turn.
        ScreenSizeManager::SetAutoRotationEnabled(false, mActivePortrait);
    } else {
        SelectOneRoot();
    }
}

void UIRootSpawner::SelectOneRoot() {
    mActivePortrait = Config::Game::IsPortrait();
    if (!mActivePortrait) {
        return;
    }
    if (!PortraitVariantPrefab) {
        QIVUtils::Log(fmt::format("[UIRootSpawner] PortraitVariantPrefab is not assigned on '{}'.", Owner().Name()));
        // Put back to landscape, so that ActiveRoot names the root that exists.
        mActivePortrait = false;
        return;
    }
    if (BakedLandscapeRoot) {
        BakedLandscapeRoot->SetActive(false);
    }
    {
        const BuildScope whole;
        mPortraitRoot = PortraitVariantPrefab();
        if (BakedLandscapeRoot) {
            mPortraitRoot->SetName(BakedLandscapeRoot->Name());
        }
        mBinder.BindMenuRoot(mPortraitRoot.Get());
    }
    if (BakedLandscapeRoot) {
        // Comes last, because the new root takes its name from this one.
        BakedLandscapeRoot->Destroy();
    }
}

// Both HUDs stay in the scene, the one out of use inactive, so that a turn needs no building.
void UIRootSpawner::PrepareBothRoots() {
    // With either root lacking there is nothing to swap to, so the scene falls back to a single
    // root.
    if (!BakedLandscapeRoot || !PortraitVariantPrefab) {
        QIVUtils::Log("[UIRootSpawner] Gameplay orientation requires both landscape and portrait roots.");
        SelectOneRoot();
        return;
    }
    mActivePortrait = Config::Game::IsPortrait();
    if (mActivePortrait) {
        BakedLandscapeRoot->SetActive(false);
    }
    {
        const BuildScope whole;
        mPortraitRoot = PortraitVariantPrefab();
        if (!mActivePortrait) {
            // It waits, whole but asleep, under an inactive holder.
            mStaging = Object::Create("GameplayPortraitUIRoot_Staging");
            // The holder is inactive before the root goes under it, so the root sleeps through its
            // parent and not by a SetActive of its own. A race that starts in portrait has no
            // holder, as its landscape root is simply switched off.
            mStaging->SetActive(false);
            mPortraitRoot->SetParent(mStaging.Get(), Keep::eLocalPose);
        }
        mPortraitRoot->SetName(BakedLandscapeRoot->Name());
    }
    QIVUtils::Log(
        fmt::format("[GameplayOrientation] Both gameplay UIRoots are resident. Portrait={}", Flag(mActivePortrait)));
}

void UIRootSpawner::OnFirstFrame() {
    if (!Config::Game::AutomaticOrientationEnabled()) {
        return;
    }
    // The race is tested first, so a scene that answers to both runs only the race routine.
    if (mIsRaceScene) {
        StartRoutine(WatchRace());
    } else if (mIsMenuScene) {
        StartRoutine(WatchMenu());
    }
}

void UIRootSpawner::OnDestroy() {
    if (mIsRaceScene && Config::Game::AutomaticOrientationEnabled()) {
        // Locks rotation to the layout in use, whatever WatchRace had last set.
        ScreenSizeManager::SetAutoRotationEnabled(false, mActivePortrait);
    }
}

// On a square screen the empty optional equals neither true nor false, so no turn is reported.
bool UIRootSpawner::HasTurned() const { return IsScreenUpright() == !mActivePortrait; }

void UIRootSpawner::Trace(std::string_view stage, std::string_view details) const {
    QIVUtils::Log(fmt::format(
        "[OrientationTrace] frame={} time={:.3f} stage={} screen={}x{} screenOrientation={} deviceOrientation={} "
        "activePortrait={}{}{}",
        Time::FrameCount(), Time::RealNow(), stage, Screen::Width(), Screen::Height(), NameOf(Screen::Orientation()),
        DeviceOrientationName(), Flag(mActivePortrait), details.empty() ? "" : " ", details));
}

// Called every frame but logs only when the text differs from the last one. The stored text starts
// empty, so the first call logs too.
void UIRootSpawner::TracePhysicalState() {
    std::string state = fmt::format("{}x{} {} {}", Screen::Width(), Screen::Height(), NameOf(Screen::Orientation()),
                                    DeviceOrientationName());
    if (state != mLoggedPhysicalState) {
        mLoggedPhysicalState = std::move(state);
        Trace("PhysicalStateChanged");
    }
}

void UIRootSpawner::StorePreference() const {
    Saved<bool>& portrait = PlayerData::Instance().PortraitModeEnabled;
    // Saves only when the setting really changes.
    if (portrait.Get() != mActivePortrait) {
        portrait.Set(mActivePortrait);
        Preferences::Save();
    }
}

// A request that the menu refuses is made again on the next frame for as long as the screen stays
// turned. The routine ends once the menu accepts, or when the active root has no connector.
Routine UIRootSpawner::WatchMenu() {
    for (;;) {
        MenuManagerConnector* menu = UIRootReferenceBinder::FindMenuConnector(ActiveRoot());
        if (!menu) {
            co_return;
        }
        if (ScreenSizeManager::StartupGraceCompleted() && HasTurned() &&
            menu->RequestAutomaticOrientation(!mActivePortrait)) {
            co_return;
        }
        co_await NextFrame();
    }
}

Routine UIRootSpawner::WatchRace() {
    const Ref<GameManager> race = GameManager::Instance();
    while (race && !race->Initialized()) {
        co_await NextFrame();
    }
    // Starts empty, so the first reading differs from it and is logged whether it is true or
    // false.
    std::optional<bool> loggedPermission;
    std::optional<double> allowedSince;
    bool isUnlocked = false;
    while (race) {
        // mActivePortrait keeps its old value until a swap has succeeded, so HasTurned may stay
        // true meanwhile; without this wait a second swap could start on top of the first.
        if (IsRoutineRunning(mSwitch)) {
            co_await NextFrame();
            continue;
        }
        TracePhysicalState();
        if (!ScreenSizeManager::StartupGraceCompleted()) {
            co_await NextFrame();
            continue;
        }
        const bool isAllowed = race->CanApplyGameplayOrientationChange();
        if (std::exchange(loggedPermission, isAllowed) != isAllowed) {
            Trace("GameplayGateChanged", fmt::format("allowed={}", Flag(isAllowed)));
        }
        if (!isAllowed) {
            // Rotation is locked again only if it had been unlocked. Clearing the time makes the
            // next permission wait its full term.
            if (std::exchange(isUnlocked, false)) {
                ScreenSizeManager::SetAutoRotationEnabled(false, mActivePortrait);
            }
            allowedSince.reset();
        } else if (!allowedSince) {
            allowedSince = Time::RealNow();
        }
        // Allowed at 10.00 s, refused at 10.20 and allowed again at 10.25, the race unlocks on the
        // first frame from 10.60 on. The time is set whenever isAllowed is true, so reading it
        // here is valid.
        if (isAllowed && Time::RealNow() - *allowedSince >= GameplayOrientationUnlockStabilitySeconds) {
            if (!std::exchange(isUnlocked, true)) {
                Trace("BeforeEnableAuto");
                ScreenSizeManager::SetAutoRotationEnabled(true, mActivePortrait);
                Trace("AfterEnableAuto");
            }
            // After a failed swap mActivePortrait is unchanged, so another is tried while the
            // screen stays turned and the race still allows it.
            if (HasTurned()) {
                mSwitch = StartRoutine(Switch(!mActivePortrait));
            }
        }
        co_await NextFrame();
    }
}

Routine UIRootSpawner::Switch(bool targetPortrait) {
    const Ref<GameManager> race = GameManager::Instance();
    if (!race || !race->CanApplyGameplayOrientationChange()) {
        co_return;
    }
    // Both roots are fetched up front, since ActiveRoot and OtherRoot trade places once
    // mActivePortrait changes.
    const Ref<Object> previous = ActiveRoot();
    const Ref<Object> target = OtherRoot();
    if (!previous || !target) {
        QIVUtils::Log("[GameplayOrientation] Requested UIRoot is missing.");
        co_return;
    }
    Trace("SwitchBegin", fmt::format("targetPortrait={}", Flag(targetPortrait)));
    // Taken while the previous HUD is still up, before its input is reset and it is put away.
    GameManager::GameplayOrientationUIState state = race->CaptureGameplayOrientationUIState();
    const Ref<UIManager> previousHud = UIRootReferenceBinder::FindUIManager(previous.Get());
    Config::Game::SetRuntimeOrientationOverride(targetPortrait);
    // One-hand play has controls of its own, so these two are read in the new orientation.
    state.ControllerMode = PlayerData::Instance().ControllerMode.Get();
    state.AutomaticTransmission = PlayerData::Instance().AutomaticTransmission.Get();

    race->ResetGameplayInputForOrientationChange(targetPortrait);
    if (previousHud) {
        previousHud->PrepareForOrientationDeactivation();
    }
    // The old root goes to sleep before the new one wakes, so the two are not active together; the
    // way back below keeps the same order.
    previous->SetActive(false);
    // On its first turn the portrait root still lies under the sleeping holder. The holder is
    // woken, the root moved out, and the empty holder put back to sleep. Later turns find the root
    // without that parent and use SetActive.
    if (mStaging && target->Parent() == mStaging.Get()) {
        mStaging->SetActive(true);
        target->SetParent(nullptr, Keep::eLocalPose);
        mStaging->SetActive(false);
    } else {
        target->SetActive(true);
    }
    Trace("RootsSwitched");

    const Ref<UIManager> replacement = UIRootReferenceBinder::FindUIManager(target.Get());
    if (replacement) {
        replacement->PrepareForOrientationActivation();
    }
    const double deadline = Time::RealNow() + GameplayUIStartTimeoutSeconds;
    // A root without a UIManager skips the wait and goes on to the restoring steps below.
    while (replacement && !replacement->StartCompleted() && Time::RealNow() < deadline) {
        co_await NextFrame();
    }
    // The race is tested again because it may have gone during the wait. The rebind stands last,
    // so it is tried only with a HUD that has finished starting.
    if (race && replacement && replacement->StartCompleted() &&
        race->TryRebindGameplayUIForOrientation(replacement.Get(), targetPortrait, state)) {
        Trace("RebindComplete");
        // Must precede StorePreference, which saves this value.
        mActivePortrait = targetPortrait;
        Trace("SwitchComplete");
        StorePreference();
        QIVUtils::Log(
            fmt::format("[GameplayOrientation] Gameplay UIRoot switched. Portrait={}", Flag(mActivePortrait)));
        co_return;
    }
    if (replacement) {
        replacement->PrepareForOrientationDeactivation();
    }
    target->SetActive(false);
    // mActivePortrait still holds the old layout here: in a failed turn from landscape to portrait
    // it is false, so the override and the input reset both return to landscape.
    Config::Game::SetRuntimeOrientationOverride(mActivePortrait);
    previous->SetActive(true);
    if (previousHud) {
        previousHud->PrepareForOrientationActivation();
    }
    if (race) {
        race->ResetGameplayInputForOrientationChange(mActivePortrait);
    }
    QIVUtils::Log("[GameplayOrientation] Swap failed; previous UIRoot restored.");
}

} // namespace vx
