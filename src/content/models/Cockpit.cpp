/*
 * Hangs a cockpit on a car's body and hands back pointers to its moving parts. AddCockpit puts the
 * root at the driver's eye, so offsets below it are metres from the eye with +z ahead; it then
 * adds the shell, the instruments and the controls. The arms come last, because each hand is posed
 * on a grip that hangs from the finished wheel face.
 */
#include "content/models/Cockpit.h"

#include "content/models/CarModel.h"
#include "content/models/cockpit/CockpitShapes.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "toolkit/shapes/Placing.h"
#include "toolkit/shapes/Shapes.h"

namespace vx {

namespace {

using namespace CockpitShapes;

constexpr float ColumnTilt = 18; // Degrees that the wheel's top leans away.
constexpr float GripAngle = 62;  // Of each hand from the wheel's top.
// The wrist sits 2.5 cm to the right of the gripped bar and 8 cm behind it, which fits the right
// glove. AddArm mirrors it for the left.
constexpr Vec3 WristFromBar{0.025f, 0, -0.08f};

/// `side` is -1 for the left and +1 for the right. `face` turns with the wheel and has the driver's axes.
DriverArm AddArm(Object& driver, Object& face, float side, const MaterialPtr& look) {
    const std::string name = side < 0 ? "Left" : "Right";
    const Vec3 flip{side, 1, 1};
    DriverArm arm;
    arm.Shoulder = &AddShape(
        driver, name + "Shoulder", look, [] { return Sleeve(0.05f, 0.042f); }, Vec3{0.2f, -0.3f, -0.06f} * flip);
    arm.Elbow = &AddShape(
        *arm.Shoulder, "Elbow", look, [] { return Sleeve(0.044f, 0.029f); }, Axis::Forward * BoneLength);
    // The glove is modelled as a right hand, so a side of -1 mirrors it. `flip` is copied because
    // the mesh may be made after this call has returned.
    arm.Hand = &AddShape(
        *arm.Elbow, "Hand", look, [flip] { return Glove().Scale(flip); }, Axis::Forward * BoneLength);
    arm.ElbowHint = &driver.AddChild(name + "ElbowHint", Vec3{0.42f, -0.75f, 0.15f} * flip);

    // 62 degrees from the top is 28 above the horizontal: the right grip turns by +28 and the left
    // by -28, which raises both.
    const Quat turn = Math::AroundAxis(side * (90 - GripAngle), Axis::Forward);
    arm.WheelGrip = &face.AddChild(name + "Grip", turn * ((Axis::Right * WheelRadius + WristFromBar) * flip));
    arm.WheelGrip->SetLocalRotation(turn);
    // Bends the arm once, to the grip's present pose. The arm hangs from the driver and not from
    // the wheel, so turning the wheel later does not carry the hand along.
    TwoBoneIk{arm.Shoulder, arm.Elbow, arm.Hand}.Reach({.Position = arm.WheelGrip->Position(),
                                                        .Rotation = arm.WheelGrip->Rotation(),
                                                        .Hint = arm.ElbowHint->Position()});
    return arm;
}

void AddControls(Cockpit& cockpit, const Design& design, float middle, const MaterialPtr& look) {
    Object& root = *cockpit.Root;
    // The column points at the driver, which makes a positive angle a turn to the right.
    Object& column = root.AddChild("Column", WheelHub);
    column.SetLocalEuler({-ColumnTilt, 180, 0});
    cockpit.SteeringWheel = &column.AddChild("SteeringWheel");
    Object& face = AddShape(*cockpit.SteeringWheel, "Face", look, [&design] { return SteeringWheel(design); });
    // This half turn undoes the column's, so the shape's +x is the driver's right again.
    face.SetLocalEuler({0, 180, 0});

    cockpit.GearLever = &AddShape(root, "GearLever", look, GearLever, {middle, -0.6f, 0.46f});
    cockpit.GearGrip = &cockpit.GearLever->AddChild("Grip", Vec3{0, 0.135f, 0} + WristFromBar);
    cockpit.HandBrake = &AddShape(root, "HandBrake", look, HandBrake, {middle, -0.6f, 0.05f});
    cockpit.HandBrakeGrip = &cockpit.HandBrake->AddChild("Grip", Vec3{0, 0.06f, 0.18f} + WristFromBar);

    cockpit.Driver = &root.AddChild("Driver");
    cockpit.LeftArm = AddArm(*cockpit.Driver, face, -1, look);
    cockpit.RightArm = AddArm(*cockpit.Driver, face, 1, look);
}

void AddInstruments(Cockpit& cockpit, const DialRanges& dials, float middle) {
    Object& root = *cockpit.Root;
    // `dials` is copied, since the picture is drawn only when it is first needed.
    const TexturePtr faces = Texture::Lazy([dials] { return InstrumentFaces(dials); }, {.Mipmaps = true});
    AddShape(root, "Instruments", Material::Make("Unlit", {{"_MainTex", faces}}),
             [middle] { return Instruments(middle); });
    const MaterialPtr lit = Material::Make("Unlit");
    // The needles stand 4 mm nearer to the eye than the dial faces, or the two would share a
    // plane.
    cockpit.RevNeedle = &AddShape(root, "RevNeedle", lit, Needle, Cluster + Vec3{-DialSpacing, 0, -0.004f});
    cockpit.SpeedNeedle = &AddShape(root, "SpeedNeedle", lit, Needle, Cluster + Vec3{DialSpacing, 0, -0.004f});
    cockpit.Display = &root.AddChild("Display", Cluster - Axis::Forward * 0.004f);

    const auto glass = [] { return Shapes::Panel(MirrorSize).Scale({-1, 1, 1}); };
    cockpit.MirrorGlass = &AddShape(root, "MirrorGlass", Material::Make("Unlit"), glass, MirrorPlace);
    cockpit.MirrorGlass->SetLocalEuler({0, MirrorTurn, 0});
}

} // namespace

Cockpit AddCockpit(Object& body, const CarModel& car, const DialRanges& dials) {
    const Design& design = car.GetDesign(); // It lasts as long as the process, so the lazy meshes may refer to it.
    // The car's centre line as seen from the eye: an eye at x = -0.35 puts it at +0.35.
    const float middle = -car.Layout().DriverEye.x;
    const MaterialPtr look = Material::Make("Vehicle");
    Cockpit cockpit;
    cockpit.Root = &body.AddChild("Cockpit", car.Layout().DriverEye);
    cockpit.Dashboard =
        &AddShape(*cockpit.Root, "Dashboard", look, [&design, middle] { return Shell(design, middle); });
    AddInstruments(cockpit, dials, middle);
    AddControls(cockpit, design, middle, look);
    return cockpit;
}

} // namespace vx
