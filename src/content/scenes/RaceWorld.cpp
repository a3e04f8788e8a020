/*
 * Assembles what a race scene needs before its race managers are added. AddRaceWorldTemplates has
 * to run first, because the camera is instantiated from a template that it registers.
 * BuildRaceWorld then makes the lighting, which the camera and the road pieces both take, and ends
 * with the traffic. The camera file also holds the places where the drone flies.
 */
#include "content/scenes/RaceWorld.h"

#include "content/models/Gadgets.h"
#include "content/roads/Gates.h"
#include "content/roads/RoadLighting.h"
#include "content/roads/RoadPieces.h"
#include "content/roads/scenery/Backdrop.h"
#include "content/scenes/TrafficTemplates.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/storage/DataFile.h"
#include "world/camera/CameraController.h"
#include "world/drone/AdvertingDrone.h"
#include "world/drone/AdvertingDroneAdEventManager.h"
#include "world/drone/DronePropellers.h"
#include "world/environment/EnvManager.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vx {
namespace {

constexpr const char* CameraFile = "race_camera.toml";
constexpr Vec3 CameraStart{0, 2.5f, -7};
constexpr Vec2 BoxBoardSize{1.7f, 1.45f};
constexpr Vec2 LandscapeBoardSize{2.5f, 1.4f};

// The field of view is read from the top table alone and the damping from the back table alone,
// while distance, height and pitch come from both.
CameraController::Profile ReadProfile(const DataNode& node) {
    const DataNode top = node["top"];
    const DataNode back = node["back"];
    return {.Distance = top["distance"].Float(),
            .Height = top["height"].Float(),
            .Rotation = top["pitch"].Float(),
            .FieldOfView = top["field_of_view"].Float(10, 150),
            .RotationDamping = back["damping"].Float(0),
            .BackDistance = back["distance"].Float(),
            .BackHeight = back["height"].Float(),
            .BackRotation = back["pitch"].Float()};
}

// Runs for each camera made from the template and loads both profiles, so the controller has
// landscape and portrait at hand.
void BuildCamera(Object& root) {
    const DataNode file = DataFile::Load(CameraFile);
    root.Add<Camera>().FarClip = file["far_clip"].Float(700);
    auto& controller = root.Add<CameraController>();
    controller.Landscape = ReadProfile(file["landscape"]);
    controller.Portrait = ReadProfile(file["portrait"]);
}

// The lighting must be built already, as the controller is given its lens flare.
void AddCamera(std::string_view sceneName, const TimeOfDayManager& lighting) {
    auto& controller = *Templates::Instantiate("PlayCamera", CameraStart).Get<CameraController>();
    AddBackdrop(sceneName, controller.Owner());
    controller.LensFlare = lighting.LensFlare->Owner();
    // The ears are an object of their own and not a child of the camera. They start at the same
    // point, and the controller gets hold of them.
    Object& ears = Object::Create("AudioListener");
    ears.SetPosition(CameraStart);
    ears.Add<AudioListener>();
    controller.AudioListnerObject = ears;
}

// The behaviour sits on the root, while the model and both boards hang from the pivot, so the
// drone can tilt or sway its body apart from its flight position.
void AddDrone() {
    const DataNode points = DataFile::Load(CameraFile)["drone"];
    Object& root = Object::Create("AdvertingDrone");
    Object& pivot = root.AddChild("Pivot");
    auto& drone = root.Add<AdvertingDrone>();
    drone.Pivot = pivot;
    drone.DefaultFlyingPosition = points["waiting"].Vector3();
    drone.TopCamFlyingPosition = points["top"].Vector3();
    drone.OutsideCamFlyingPosition = points["outside"].Vector3();
    drone.InsideCamFlyingPosition = points["inside"].Vector3();
    drone.HoodeCamFlyingPosition = points["hood"].Vector3();

    const DroneParts parts = AddDroneModel(pivot);
    auto& propellers = root.Add<Drone::DronePropellers>();
    propellers.Propellers.assign(parts.Propellers.begin(), parts.Propellers.end());

    auto& ads = root.Add<AdvertingDroneAdEventManager>();
    ads.Drone = drone;
    // Both boards are made up front, one nearly square and one wide, and handed to the ad manager.
    ads.BoxBoardObject = AddDroneBoard(pivot, BoxBoardSize);
    ads.LandscapeBoardObject = AddDroneBoard(pivot, LandscapeBoardSize);
}

} // namespace

void AddRaceWorldTemplates() {
    AddGateTemplates();
    AddTrafficTemplates();
    Templates::Add("PlayCamera", BuildCamera);
}

Object& BuildRaceWorld(std::string_view sceneName) {
    Object::Create("EnvManager").Add<EnvManager>();
    // Comes before the camera and the road pieces, which both take the result.
    TimeOfDayManager& lighting = AddRoadLighting(sceneName);
    AddCamera(sceneName, lighting);
    AddDrone();

    Object& manager = Object::Create("GameManager");
    auto& road = manager.Add<RoadManager>();
    road.SceneObjects = Object::Create("SceneObjects");
    road.PoolObjects = Object::Create("PoolObjects");
    AddRoadPieces(*road.SceneObjects, sceneName, lighting);
    manager.Add<VehicleManager>();
    // Has to come before the first traffic body of the race. Each body takes its template's count
    // as it is built, so clearing the counts later would hand out the same looks twice.
    RestartTrafficCopies();
    // Prepares the models without building from the templates, so the counts stay at zero.
    MakeTrafficAhead();
    return manager;
}

} // namespace vx
