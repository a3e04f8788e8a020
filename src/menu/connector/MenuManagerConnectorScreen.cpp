// The camera's moves, the banner, and the reload that follows a turn of the device.
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/Game.h"
#include "foundation/config/Switches.h"
#include "game/GameLoader.h"
#include "menu/connector/MenuManagerConnector.h"
#include "menu/garage/RTSCam.h"
#include "menu/garage/UIGarage.h"
#include "menu/view/MenuManager.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "services/ads/QIVAdManager.h"
#include "services/ads/ingame/ServiceHooks.h"
#include "ui/dialogs/UILoadingScene.h"
#include "ui/screen/PortraitBannerAnchor.h"
#include "ui/screen/ScreenSizeManager.h"

namespace vx {

namespace {

using Config::Game::IsPortrait;

constexpr float MenuCameraUp = 0.3f;
constexpr float MenuNearClip = 1.1f;
constexpr float BannerDelay = 0.8f;
constexpr float BannerMarginDelay = 0.1f;
constexpr int BannerSpacingPixels = 6;
constexpr int TrialBannerPixels = 70;
constexpr float OverlayFade = 0.1f;

} // namespace

// Portrait takes the wider angle, here as in MenuCameraFov: 25 more in both.
float MenuManagerConnector::GarageCameraFOV() { return IsPortrait() ? 65 : 40; }

float MenuManagerConnector::MenuCameraFov() { return IsPortrait() ? 75 : 50; }

// The garage is looked up once and captured by both handlers, which use it without a check, so it
// must be on the object before the wiring runs.
void MenuManagerConnector::WireCamera() {
    IMenuManager& view = View();
    const Ref<UIGarage> garage = Owner().Get<UIGarage>();
    view.OnGarageEnter.Subscribe(this, [this, garage] {
        ZoomCamera(Zoom::eGarage);
        garage->OnGarageEnter();
    });
    // onMoved travels with the zoom and runs when the camera's tween completes; the garage's exit
    // and the banner do not wait for it.
    view.OnGarageExit.Subscribe(this, [this, garage](const Action& onMoved) {
        ZoomCamera(Zoom::eMenu, onMoved);
        garage->OnGarageExit();
        if (Config::Game::Ads::ShowBannerInMenu()) {
            ShowBanner();
        }
    });
    view.OnEnableMainCamera.Subscribe(this, [this] { MainCamera->SetEnabled(true); });
    view.OnDisableMainCamera.Subscribe(this, [this] { MainCamera->SetEnabled(false); });
}

// The rig is given its new distance at once, while the lens is blended over the given time. If the
// rig or the main camera is absent, nothing moves and onComplete is not called.
void MenuManagerConnector::ZoomCamera(Zoom mode, Action onComplete, float time) {
    if (!mRTSCam || !MainCamera) {
        return;
    }
    const bool toMenu = mode == Zoom::eMenu;
    if (toMenu) {
        mRTSCam->SetDistance(MenuCameraDistance, 0, MenuCameraUp);
    } else {
        mRTSCam->SetDistance(GarageCameraDistance, GarageCameraStrafe, GarageCameraUp);
    }
    mRTSCam->SetAutoRotationEnabled(mode != Zoom::eGarage);
    if (IsPortrait()) {
        mRTSCam->minRotX = toMenu ? 4 : 6;
    }
    // inGarage is 0 in the menu and 1 in the garage. Halfway in portrait, the field of view is 70
    // and the near clip 2.05.
    const auto step = [camera = MainCamera](float inGarage) {
        camera->FieldOfView = std::lerp(MenuCameraFov(), GarageCameraFOV(), inGarage);
        camera->NearClip = std::lerp(MenuNearClip, IsPortrait() ? 3.0f : 3.2f, inGarage);
    };
    // The tween starts from the opposite mode's values, whatever the lens shows now: going to the
    // menu in landscape, the field of view runs from 40 to 50.
    Tweens::Value(Owner(), toMenu ? 1.0f : 0.0f, toMenu ? 0.0f : 1.0f, step,
                  {.Seconds = time, .OnComplete = std::move(onComplete)});
}

void MenuManagerConnector::InitializeAds() {
    QIVAnzu::Instance().SetCamera(MainCamera.Get());
    QIVAdverty5::Instance().SetCamera(MainCamera.Get());
    QIVAdsInterface& network = QIVAdManager::Instance().AdsInterface();
    // Heights reported before the start has completed are dropped here; ShowBanner asks for the
    // current height itself.
    network.OnBannerHeightPixelsChanged.Subscribe(this, [this](int pixels) {
        if (mStartCompleted) {
            ScheduleBannerMargin(pixels);
        }
    });
    if (!Config::Game::Ads::ShowBannerInMenu()) {
        return HideBanner();
    }
    // The network may be ready before or after this delay. If it is not ready yet, its own event
    // shows the banner later.
    DelayedInvoke(this, BannerDelay, [this] {
        QIVAdsInterface& ads = QIVAdManager::Instance().AdsInterface();
        if (ads.IsInitialized()) {
            ShowBanner();
        } else {
            ads.OnInitializedEvent.Subscribe(this, &MenuManagerConnector::ShowBanner);
        }
    });
}

void MenuManagerConnector::ShowBanner() {
    QIVAdManager& ads = QIVAdManager::Instance();
    // ShowBanner can itself be this event's handler. Unsubscribing makes that a single use, and
    // also drops a pending subscription when the banner is shown by another route.
    ads.AdsInterface().OnInitializedEvent.Unsubscribe(this);
    ads.ShowBanner(IsPortrait() ? "anchored" : "top");
    ScheduleCurrentBannerMargin();
}

void MenuManagerConnector::HideBanner() {
    QIVAdManager::Instance().HideBanner();
    ScheduleBannerMargin(0);
}

void MenuManagerConnector::ScheduleBannerMargin(int heightPixels) {
    if (!BannerAnchor) {
        return;
    }
    // Each call replaces the one still waiting, so of several heights in quick succession only the
    // last reaches the anchor. A banner of 50 pixels gives a margin of 56, while 0 stays 0 and
    // leaves no gap.
    mBannerMarginApply.Cancel();
    mBannerMarginApply.InvokeLater(this, BannerMarginDelay, [this, heightPixels] {
        BannerAnchor->SetBannerHeightPixels(heightPixels > 0 ? heightPixels + BannerSpacingPixels : 0);
    });
}

void MenuManagerConnector::ScheduleCurrentBannerMargin() {
    ScheduleBannerMargin(QIVAdManager::Instance().CurrentBannerHeightPixels());
}

// K and L try the layout with and without a banner.
void MenuManagerConnector::OnUpdate() {
    TellOfUnsavedProgress();
    if (BannerAnchor && Input::WentDown(Key::eK)) {
        BannerAnchor->SetBannerHeightPixels(TrialBannerPixels);
    } else if (BannerAnchor && Input::WentDown(Key::eL)) {
        BannerAnchor->ClearBanner();
    }
}

// The menu starts from the layout it was loaded in: that becomes the saved preference, and
// rotation is then allowed from there.
void MenuManagerConnector::StartOrientation() const {
    if (!Config::Game::AutomaticOrientationEnabled()) {
        return;
    }
    PersistOrientationPreference(mRootLoadedAsPortrait);
    ScreenSizeManager::SetAutoRotationEnabled(true, mRootLoadedAsPortrait);
}

void MenuManagerConnector::PersistOrientationPreference(bool portrait) {
    Saved<bool>& prefersPortrait = PlayerData::Instance().PortraitModeEnabled;
    // Preferences are written out only on a change, not at each start of the menu.
    if (prefersPortrait.Get() != portrait) {
        prefersPortrait.Set(portrait);
        Preferences::Save();
    }
}

// True means that a reload is under way or waiting. False means that the feature is off or the
// menu already has the wanted layout.
bool MenuManagerConnector::RequestAutomaticOrientation(bool targetPortrait) {
    if (!Config::Game::AutomaticOrientationEnabled() || targetPortrait == mRootLoadedAsPortrait) {
        return false;
    }
    // The routine reads the target from this member when it tries, so a newer request only
    // replaces the value and does not need a second routine.
    mAutomaticOrientationTarget = targetPortrait;
    ScreenSizeManager::SetAutoRotationEnabled(false, targetPortrait);
    if (!IsRoutineRunning(mAutomaticOrientationReloadRoutine)) {
        mAutomaticOrientationReloadRoutine = StartRoutine(ReloadForOrientation());
    }
    return true;
}

// Asked again in each frame while a reload waits, so a turn of the device during a transition or a
// search is held until that is over.
bool MenuManagerConnector::CanReloadForOrientation() const {
    using enum IMenuManager::EMenuState;
    const auto state = View().MenuState();
    return mStartCompleted && state != eMenuTranstiton && state != eMultiplayerSearching &&
           GameLoader::Instance().CanReloadMenuForOrientation();
}

bool MenuManagerConnector::TryReloadForOrientation() {
    UILoadingScene& overlay = *Owner().Get<MenuManager>()->LoadingScene;
    // Taken before the override changes, because a declined reload has to put this value back.
    const bool wasPortrait = IsPortrait();
    overlay.ShowWidget(OverlayFade, 0);
    Config::Game::SetRuntimeOrientationOverride(mAutomaticOrientationTarget);
    if (GameLoader::Instance().TryReloadMenu(overlay.LoadingAction())) {
        return true;
    }
    // The loader declined, so the override, the rotation and the overlay are all put back before
    // the next attempt.
    Config::Game::SetRuntimeOrientationOverride(wasPortrait);
    ScreenSizeManager::SetAutoRotationEnabled(true, wasPortrait);
    overlay.HideWidget(OverlayFade, 0);
    return false;
}

Routine MenuManagerConnector::ReloadForOrientation() {
    // The order of the two calls matters: trying shows the overlay and sets the override, so it is
    // reached only once a reload is allowed. The routine ends with the first attempt that the
    // loader accepts.
    while (!CanReloadForOrientation() || !TryReloadForOrientation()) {
        co_await NextFrame{};
    }
}

} // namespace vx
