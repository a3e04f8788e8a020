#include "content/scenes/MenuScene.h"

#include "content/models/Showroom.h"
#include "content/screens/menu/MenuRoot.h"
#include "content/sounds/SceneSounds.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/orientation/UIRootSpawner.h"
#include "menu/connector/MenuManagerConnector.h"
#include "menu/garage/RTSCam.h"
#include "ui/sound/SoundController.h"

namespace vx {

namespace {

constexpr float PivotHeight = 0.45f;
constexpr Vec3 FirstView{7, 232, 0}; ///< On the car's front quarter.
constexpr Vec3 FirstPortraitView{12, 226, 0};

void AddCamera(MenuManagerConnector& connector, bool portrait) {
    Object& pivot = Object::Create("CameraPivot");
    pivot.SetPosition(Showroom::Centre + Axis::Up * PivotHeight);
    pivot.SetEuler(portrait ? FirstPortraitView : FirstView);
    Object& eye = pivot.AddChild("MainCamera");
    eye.Add<AudioListener>();
    auto& camera = eye.Add<Camera>();
    camera.NearClip = 1.1f;
    camera.FarClip = 60;
    auto& orbit = eye.Add<RTSCam>();
    orbit.minRotX = portrait ? 4 : 2;
    orbit.maxRotX = 45;
    orbit.mDistance = connector.MenuCameraDistance;
    orbit.fullViewAspect = portrait ? 9 / 16.0f : 16 / 9.0f;
    // In the garage the car stands in the middle of what the panels leave free.
    connector.GarageCameraDistance = portrait ? -8 : -6.7f;
    connector.GarageCameraStrafe = portrait ? 0.1f : 1.2f;
    connector.GarageCameraUp = portrait ? -0.65f : 0.2f;
    connector.MainCamera = camera;
    connector.mRTSCam = orbit;
}

} // namespace

void BuildMenuScene() {
    Showroom::Build();
    Object& sounds = BuildSoundController(Music::eMenu).Owner();
    const auto build = [&sounds](bool portrait) -> Object& {
        MenuManagerConnector& connector = screens::BuildMenuRoot(sounds, portrait);
        AddCamera(connector, portrait);
        return connector.Owner().Root();
    };
    Object::Create("UIRootSpawner").Add<UIRootSpawner>().SpawnMenu(build, [](bool portrait) {
        return Scenes::FindComponent<MenuManagerConnector>()->RequestAutomaticOrientation(portrait);
    });
}

} // namespace vx
