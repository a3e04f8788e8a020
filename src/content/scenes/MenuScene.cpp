#include "content/scenes/MenuScene.h"

#include "content/models/Showroom.h"
#include "content/screens/menu/MenuRoot.h"
#include "content/sounds/SceneSounds.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "foundation/config/Switches.h"
#include "menu/connector/MenuManagerConnector.h"
#include "menu/garage/RTSCam.h"
#include "menu/orientation/UIRootSpawner.h"
#include "player/PlayerConfig.h"
#include "ui/sound/SoundController.h"

namespace vx {

namespace {

constexpr float PivotHeight = 0.45f;
constexpr Vec3 FirstView{7, 232, 0}; ///< On the car's front quarter.
constexpr Vec3 FirstPortraitView{12, 226, 0};

/// The camera outlives the menu's roots: a portrait root that takes the landscape one's place is framed anew.
struct MenuCameras {
    Ref<Object> Pivot;
    Ref<Camera> Eye;
    Ref<RTSCam> Orbit;
};

MenuCameras AddCamera() {
    Object& pivot = Object::Create("CameraPivot");
    pivot.SetPosition(Showroom::Centre + Axis::Up * PivotHeight);
    Object& eye = pivot.AddChild("MainCamera");
    eye.Add<AudioListener>();
    auto& camera = eye.Add<Camera>();
    camera.NearClip = 1.1f;
    camera.FarClip = 60;
    auto& orbit = eye.Add<RTSCam>();
    orbit.maxRotX = 45;
    return {pivot, camera, orbit};
}

void Frame(const MenuCameras& cameras, MenuManagerConnector& connector, bool portrait) {
    cameras.Pivot->SetEuler(portrait ? FirstPortraitView : FirstView);
    cameras.Orbit->mDistance = connector.MenuCameraDistance;
    cameras.Orbit->minRotX = portrait ? 4 : 2;
    cameras.Orbit->fullViewAspect = portrait ? 9 / 16.0f : 16 / 9.0f;
    // In the garage the car stands in the middle of what the panels leave free.
    connector.GarageCameraDistance = portrait ? -8 : -6.7f;
    connector.GarageCameraStrafe = portrait ? 0.1f : 1.2f;
    connector.GarageCameraUp = portrait ? -0.65f : 0.2f;
}

} // namespace

void BuildMenuScene() {
    Showroom::Build();
    Object& sounds = BuildSoundController(Music::eMenu).Owner();
    auto& spawner = Object::Create("UIRootSpawner").Add<UIRootSpawner>();
    // An upright layout that cannot turn would only throw the landscape root away.
    MenuCameras cameras;
    if (!Config::Game::IsPortrait() || Config::Game::AutomaticOrientationEnabled()) {
        MenuManagerConnector& landscape = screens::BuildMenuRoot(sounds, false);
        cameras = AddCamera();
        Frame(cameras, landscape, false);
        landscape.MainCamera = cameras.Eye;
        landscape.mRTSCam = cameras.Orbit;
        spawner.BakedLandscapeRoot = landscape.Owner().Root();
    } else {
        cameras = AddCamera();
    }
    spawner.PortraitVariantPrefab = [sounds = Ref(sounds), cameras]() -> Object& {
        MenuManagerConnector& portrait = screens::BuildMenuRoot(*sounds, true);
        Frame(cameras, portrait, true);
        return portrait.Owner().Root();
    };
    spawner.MenuCamera = cameras.Eye;
    spawner.MenuRtsCam = cameras.Orbit;
    spawner.Spawn();
}

} // namespace vx
