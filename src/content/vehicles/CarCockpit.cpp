/*
 * Builds a cockpit under the car's body and joins it to the components that drive the car. Needles
 * are fed through output channels, while the display, wheel and levers are handed to a
 * CarInteriorController that starts disabled. The car must already carry its engine, controller,
 * setup and shader components with their figures filled in, because the dials are worked out from
 * them. The hands are added before the hand brake component, which looks them up on the driver.
 */
#include "content/vehicles/CarCockpit.h"

#include "content/models/CarModel.h"
#include "content/models/Cockpit.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/config/Layers.h"
#include "player/PlayerData.h"
#include "ui/output/OutputNode.h"
#include "vehicle/car/PlayerVehicleController.h"
#include "vehicle/cockpit/AnalogGauge.h"
#include "vehicle/cockpit/CameraTextureRemover.h"
#include "vehicle/cockpit/CarInteriorController.h"
#include "vehicle/cockpit/HandsAnimator.h"
#include "vehicle/engine/EngineSimulator.h"
#include "vehicle/input/IOManager.h"
#include "vehicle/parts/WorldLabel.h"
#include "vehicle/setup/PlayerVehicleSetup.h"
#include "vehicle/setup/PlayerVehicleShaderAdjustment.h"

namespace vx {

namespace {

using Channel = OutputManager::EOutputChannel;

constexpr Color DisplayWhite = Color::Hex(0xdff1ff);
constexpr Color DisplayYellow = Color::Bytes(255, 185, 0);

/// The speed at the rev limit in top gear, up to a round number.
float DialTopKmh(const EngineSimulator& engine, float wheelRadius) {
    // The last ratio is top gear. For example, 7000 rpm with ratios of 0.8 and 4 turns the wheels
    // at 2187.5 rpm; at a radius of 0.32 m that is about 264 km/h, and the dial goes up to 280.
    const float wheelRpm = engine.MaxEngineRPM / (engine.GearRatio.back() * engine.FinalGearRatio);
    return std::ceil(wheelRpm * RpmToRadiansPerSecond * wheelRadius * KmhPerMs / 40) * 40;
}

// The OutputNode reaches the gauge by the names of its component and property, so those strings
// must match what is registered. The gauge is returned for the settings that differ between
// needles.
AnalogGauge& AddGauge(Object& needle, Channel channel, float top) {
    auto& gauge = needle.Add<AnalogGauge>();
    gauge.needle = needle;
    gauge.OnZAxis = true;
    gauge.minAngle = Cockpit::NeedleStart;
    gauge.maxAngle = Cockpit::NeedleEnd;
    gauge.maxValue = top;
    needle.Add<OutputNode>(OutputBinding{.channel = channel, .componentName = "AnalogGauge", .PropertyName = "Value"});
    return gauge;
}

/// A lit rectangle that begins at the object, and runs to the right.
Object& AddLitBar(Object& display, const char* name, Vec2 place, Vec2 size, Color colour) {
    static const MaterialPtr Lit = Material::Make("Unlit");
    Object& bar = display.AddChild(name, {place, 0});
    // Copies the size and colour, because the mesh is built later. The panel's centre lies half a
    // width to the right, which puts its left edge on the object: scaling the bar in x leaves that
    // edge in place. The colour is in the mesh, so all bars can share one material.
    const auto panel = [half = size / 2.0f, colour] {
        MeshData mesh;
        mesh.AddPanel(Axis::Right * half.x, Axis::Right * half.x, Axis::Up * half.y, colour);
        return mesh;
    };
    bar.Add<MeshRenderer>(Mesh::Lazy(panel), Lit);
    return bar;
}

void AddDisplay(CarInteriorController& interior, Object& display, const EngineSimulator& engine) {
    interior.DashboardEnabled = true;
    interior.SpeedLabel = display.AddChild("Speed", {0, 0.008f, 0})
                              .Add<WorldLabel>(WorldLabel::Desc{{0.046f, 0.024f}, DisplayWhite, true});
    interior.GearLabel = display.AddChild("Gear", {0, -0.014f, 0})
                             .Add<WorldLabel>(WorldLabel::Desc{{0.04f, 0.017f}, DisplayYellow, true});

    // Starts at -0.022 and is 0.044 wide, so at full length it is centred on the display.
    interior.RpmSprite = AddLitBar(display, "RevBar", {-0.022f, -0.028f}, {0.044f, 0.004f}, DisplayYellow);
    interior.MidRpmValue = engine.MaxEngineRPM * 0.6f;
    interior.MaxRpmValue = engine.MaxEngineRPM;
    interior.MaxRpmFillValue = 1;

    // Three lamps 0.012 wide, set 0.016 apart, leave gaps of 0.004 and span the same width as the
    // rev bar.
    constexpr Vec2 LampSize{0.012f, 0.005f};
    interior.LowRPMOn = AddLitBar(display, "LowLamp", {-0.022f, 0.028f}, LampSize, Color::Hex(0x35e06a));
    interior.MidRPMOn = AddLitBar(display, "MidLamp", {-0.006f, 0.028f}, LampSize, DisplayYellow);
    interior.HighRPMOn = AddLitBar(display, "HighLamp", {0.01f, 0.028f}, LampSize, Color::Hex(0xff3324));
    // The lamps' thresholds are shares of the rev limit: for 7000 rpm they are 4900, 5740 and
    // 6440.
    interior.LowRPM = engine.MaxEngineRPM * 0.7f;
    interior.MidRPM = engine.MaxEngineRPM * 0.82f;
    interior.HighRPM = engine.MaxEngineRPM * 0.92f;
}

/// The hand brake moves nothing but the cockpit: the right hand goes to the lever, and pulls it. The hand is sent only
/// as the brake is taken or let go, so that a gear change can still call it away.
class HandBrakeLever final : public Component {
public:
    Ref<CarInteriorController> Interior;
    Ref<HandsAnimator> Hands;

    void OnUpdate() override {
        constexpr float Taken = 0.05f;
        // Clearing the flag while the cockpit is off makes the brake count as let go when it comes
        // back on.
        if (!Interior || !Hands || !Interior->IsEnabled() || IOManager::IsDestroyed()) {
            mIsTaken = false;
            return;
        }
        const float brake = IOManager::Instance().HandBrakeInput();
        if (std::exchange(mIsTaken, brake > Taken) != mIsTaken) {
            Hands->Handbrake(mIsTaken, {});
        }
        // The lever follows the brake only while the hand is on it. Until the hand arrives, or
        // once a gear change has called it away, the lever is at rest.
        Interior->SetHandbrake(Hands->State() == HandsAnimator::RightHandState::ON_HANDBRAKE ? brake : 0);
    }

private:
    bool mIsTaken = false;
};

void AddHands(const Cockpit& cockpit) {
    auto& hands = cockpit.Driver->Add<HandsAnimator>();
    hands.LeftArm = {cockpit.LeftArm.Shoulder, cockpit.LeftArm.Elbow, cockpit.LeftArm.Hand};
    hands.RightArm = {cockpit.RightArm.Shoulder, cockpit.RightArm.Elbow, cockpit.RightArm.Hand};
    hands.leftElbow = cockpit.LeftArm.ElbowHint;
    hands.rightElbow = cockpit.RightArm.ElbowHint;
    hands.leftHandSteer = cockpit.LeftArm.WheelGrip;
    hands.rightHandSteer = cockpit.RightArm.WheelGrip;
    hands.rightHandGear = cockpit.GearGrip;
    hands.rightHandHandbrake = cockpit.HandBrakeGrip;
    // An object of its own that starts at the wheel grip and turns with it, so it can be moved
    // without shifting the grip itself.
    hands.rightHandFollow = cockpit.RightArm.WheelGrip->AddChild("RightHandGoal");
}

void AddMirror(PlayerVehicleController& controller, Object& body, Object& glass, const VehicleLayout& layout) {
    const TexturePtr picture = Texture::Target(240, 80);
    Object& eye = body.AddChild("MirrorCamera", {0, layout.DriverEye.y + 0.1f, 0});
    // Faces backwards, tilted by 1.5 degrees.
    eye.SetLocalEuler({1.5f, 180, 0});
    // Switched off before the camera is added, so the extra view is not drawn until something
    // activates it.
    eye.SetActive(false);
    auto& camera = eye.Add<Camera>();
    camera.FieldOfView = 18;
    camera.FarClip = 220;
    // The eye sits inside the car, whose own body would otherwise block the view.
    camera.CullingMask = ~Config::Layers::PlayerVehicleLayerMask();
    camera.ShowsFlares = false;
    eye.Add<CameraTextureRemover>(picture);

    controller.Mirror = glass;
    controller.MirrorCamera = eye;
    // The first material shows the camera's picture; the second is a flat dark colour that needs
    // no camera.
    controller.MirrorMaterials = {Material::Make("Unlit", {{"_MainTex", picture}}),
                                  Material::Make("Unlit", {{"_Color", Color::Hex(0x222a33)}})};
}

void AddCabinLight(PlayerVehicleShaderAdjustment& shaders, const Cockpit& cockpit) {
    auto& lamp = cockpit.Root->AddChild("CabinLamp", {0.2f, 0.05f, 0.1f}).Add<Light>(Light::Kind::ePoint);
    lamp.Colour = Color::Hex(0xc9dcff);
    lamp.Range = 2;
    // Keeps the lamp's light on the car, and off the road and whatever else is near.
    lamp.CullingMask = Config::Layers::PlayerVehicleLayerMask();
    shaders.InterriorLamp = lamp;
    shaders.InterriorLampIntensity = {0.3f, 0.35f, 0.6f};
    // This is the shared material, so a tint given to it shows on each renderer that uses it.
    shaders.Interrior = cockpit.Dashboard->Get<MeshRenderer>()->SharedMaterial();
    shaders.InterriorColors = {Colors::White, Color::Hex(0xffe6d2), Color::Hex(0xc4d0f0)};
}

} // namespace

Object& AddLiveCockpit(Object& car, Object& body, const CarModel& model) {
    const EngineSimulator& engine = *car.Get<EngineSimulator>();
    PlayerVehicleController& controller = *car.Get<PlayerVehicleController>();
    // The same ranges go to the dial faces and to the gauges below, so that the needles agree with
    // the printed scales.
    const DialRanges dials{.TopRpm = engine.MaxGaugeRPM,
                           .RedLineRpm = engine.RedLineRPM,
                           .TopSpeed = DialTopKmh(engine, car.Get<PlayerVehicleSetup>()->WheelRadius)};
    const Cockpit cockpit = AddCockpit(body, model, dials);
    AddGauge(*cockpit.RevNeedle, Channel::ZERO, dials.TopRpm).MaxSpeed = 14000;
    // The dial is in km/h, and the channel in the player's units.
    AddGauge(*cockpit.SpeedNeedle, Channel::ONE, dials.TopSpeed).ValueMultiplier =
        PlayerData::Instance().Units.Get() != 0 ? KilometresPerMile : 1;

    auto& interior = car.Add<CarInteriorController>();
    // Stays off until the cockpit view is wanted; HandBrakeLever also checks this before it moves
    // anything.
    interior.SetEnabled(false);
    interior.CarControl = static_cast<IVehicleControlInterface&>(controller);
    interior.SteeringWheel = cockpit.SteeringWheel;
    interior.GearLever = cockpit.GearLever;
    interior.HandBrakeLever = cockpit.HandBrake;
    // The call follows the lever's place in the gate, not the direction of the change: going from
    // fourth down to third still calls ShiftGearUp.
    controller.OnShiftGearEvent.Subscribe(&interior, [&interior](int gear) {
        gear % 2 == 0 ? interior.ShiftGearDown() : interior.ShiftGearUp(); // Forwards for first, third and fifth.
    });
    AddDisplay(interior, *cockpit.Display, engine);
    AddHands(cockpit);
    auto& lever = car.Add<HandBrakeLever>();
    lever.Interior = interior;
    lever.Hands = cockpit.Driver->Get<HandsAnimator>();
    AddMirror(controller, body, *cockpit.MirrorGlass, model.Layout());
    AddCabinLight(*car.Get<PlayerVehicleShaderAdjustment>(), cockpit);
    return *cockpit.Root;
}

} // namespace vx
