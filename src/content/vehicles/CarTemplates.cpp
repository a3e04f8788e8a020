/*
 * Registers the functions that build each player car, its mirrored twin for the garage floor and
 * the looks that cars share. A car's template runs CarBuilder: the constructor adds the
 * components, then Build hangs pivots, parts, wheels, lamps, effects, sounds and cockpit under
 * them and stores each object in the component that uses it. The steps share the component
 * pointers and the two pivots, mChassis and mShell, so their order matters. The twin has its own
 * shorter path, which reuses the model, the plates and the camber lookup but adds no lights,
 * sounds or effects.
 */
#include "content/vehicles/CarTemplates.h"

#include "content/models/CarModel.h"
#include "content/models/Gadgets.h"
#include "content/models/PaintSpectrum.h"
#include "content/models/Showroom.h"
#include "content/vehicles/CarCockpit.h"
#include "content/vehicles/CarFigures.h"
#include "content/vehicles/CarSounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Templates.h"
#include "foundation/config/Layers.h"
#include "player/VehicleInfo.h"
#include "toolkit/effects/Effects.h"
#include "vehicle/car/PlayerVehicleController.h"
#include "vehicle/cockpit/AnalogGauge.h"
#include "vehicle/engine/ExhaustFireParticleAdjuster.h"
#include "vehicle/parts/PlayerVehicleLightController.h"
#include "vehicle/parts/PlayerVehiclePartEnabler.h"
#include "vehicle/parts/WheelController.h"
#include "vehicle/parts/WorldLabel.h"
#include "vehicle/setup/PlayerVehicleSetup.h"
#include "vehicle/setup/PlayerVehicleShaderAdjustment.h"
#include "vehicle/setup/PrefabRefs.h"
#include "vehicle/setup/ReflectionVehicleSetup.h"

namespace vx {

namespace {

using enum WheelPlace;

/// For a race that is given no car.
constexpr const char* DefaultCar = "FordFiesta";
// Metres above the road.
constexpr float LeanHeight = 0.4f;
constexpr float ProbeHeight = 0.55f;
/// Below the floor a half turn about x and this scale make a mirror image, also of what is turned between the two.
constexpr Vec3 FlipLength{1, 1, -1};

MeshRenderer& RendererOf(Object& part) { return *part.Get<MeshRenderer>(); }

WorldLabel& AddPlate(Object& body, Vec3 place, float yaw, Vec2 size) {
    Object& plate = body.AddChild("Plate", place);
    plate.SetLocalEuler({0, yaw, 0});
    return plate.Add<WorldLabel>(WorldLabel::Desc{.Size = size, .Colour = Color::Hex(0x14171c)});
}

/// The rear one first.
std::vector<Ref<WorldLabel>> AddPlates(Object& body, const VehicleLayout& layout) {
    // Braces evaluate from left to right, so the order holds for the children too. AddBodywork
    // relies on it when it takes back() as the front plate.
    return {AddPlate(body, layout.RearPlate, 0, layout.PlateSize),
            AddPlate(body, layout.FrontPlate, 180, layout.PlateSize)};
}

// Returns the stance's own field, so assigning to the result stores the pivot there. The array
// must follow the order of WheelPlace, whose value is the index. It serves both the car's setup
// and the reflection's.
Ref<Object>& CamberPivot(VehicleStance& stance, WheelPlace place) {
    return *std::array{&stance.FLCamberTransform, &stance.FRCamberTransform, &stance.RLCamberTransform,
                       &stance.RRCamberTransform}[size_t(place)];
}

std::vector<Ref<ParticleEmitter>> EmittersOf(const Object& effect) {
    const auto emitters = effect.GetAllInChildren<ParticleEmitter>(Search::eAll);
    return {emitters.begin(), emitters.end()};
}

/// Builds one car. The pivots nest: the chassis yaws, and on it the shell pitches, rolls and rides high or low.
class CarBuilder {
public:
    // The members are initialised in the order of their declaration, and mLayout reads mModel, so
    // mModel must stay declared before it. AddCarFigures has to run before the Get below, because
    // it is what adds the PlayerVehicleSetup; it also adds the simulator and wheels that later
    // steps fetch.
    CarBuilder(Object& car, const std::string& key) : mCar(car), mModel(CarModel::Get(key)), mLayout(mModel.Layout()) {
        car.SetLayer(Config::Layers::PlayerVehicleLayer());
        AddCarFigures(car, key);
        mSetup = car.Get<PlayerVehicleSetup>();
        mController = &car.Add<PlayerVehicleController>();
        mShaders = &car.Add<PlayerVehicleShaderAdjustment>();
        mLights = &car.Add<PlayerVehicleLightController>();
        mParts = &car.Add<PlayerVehiclePartEnabler>();
    }

    // AddPivots comes first, as mChassis and mShell are null until then. AddBodywork assigns the
    // part lists and AddWheels appends to them, so swapping the two would lose the wheels.
    // AddCarSounds needs the components from the constructor.
    void Build() {
        Object& body = mCar.AddChild("Vehicle").AddChild("Body");
        AddPivots(body);
        AddBodywork();
        AddWheels();
        AddLamps();
        AddEffects(body);
        AddCarSounds(mCar, body);

        Object& cockpit = AddLiveCockpit(mCar, *mShell, mModel);
        cockpit.SetActive(false);
        mParts->InterriorList = {cockpit};
        // Copied only now, when the exterior list is complete with four body parts and four camber
        // pivots; anything added to that list later would be missing here.
        mParts->AllList = mParts->ExterriorList;
        mParts->AllList.emplace_back(cockpit);
        mParts->GarageDisableList.emplace_back(cockpit);
    }

private:
    void AddPivots(Object& body) {
        PlayerVehicleController& car = *mController;
        mChassis = &body.AddChild("SteeringRotationPoint");
        car.SteeringRotationPoint = mChassis;
        // The pivot sits 0.4 up and the shell 0.4 back down, so at rest the shell's origin is at
        // 0.4 - 0.4 = 0, on the road, while pitch and roll turn about a point 0.4 above it. The
        // shell's local y therefore rests at -0.4, not 0.
        car.LongitudalRotationPoint = mChassis->AddChild("LongitudalRotationPoint", Axis::Up * LeanHeight);
        car.LateralRotationPoint = car.LongitudalRotationPoint->AddChild("LateralRotationPoint");
        car.LateralRotationPoint->AddChild("Colliders"); // For boxes that should lean with the shell.
        mShell = &car.LateralRotationPoint->AddChild("RideHeight", Axis::Up * -LeanHeight);
        mSetup->RideHeightAdjustPosition = mShell;
        car.LonRotRange = 1.7f;
        car.LonRotCoeff = 0.2f;
        car.LatRotRange = 2.8f;
        car.LatRotCoeff = 3.8f;

        // It does not lean, or its probes would pass over and under the traffic.
        const Vec3 size{mLayout.Size.x, 2 * ProbeHeight - 0.1f, mLayout.Size.z};
        // The box is 2 * 0.55 - 0.1 = 1 m high, so centred at 0.55 it reaches from 0.05 to 1.05
        // and stays clear of the road.
        car.MainCollider = mChassis->AddChild("MainCollider", Axis::Up * ProbeHeight)
                               .Add<BoxCollider>(BoxCollider::Desc{.Size = size});
        // This and BackPos hang from the body, above the steering pivot, so the car's yaw does not
        // swing them. DriverPos and HoodPos hang from the shell and follow its every movement.
        // BackPos starts to rise once a car is taller than 1.4: a height of 2 gives 1.6.
        car.TopCamRefPos = body.AddChild("TopCamRefPos");
        // A tall car lifts the chase camera, which has to see over it.
        car.BackPos = body.AddChild("BackPos", Axis::Up * std::max(1.0f, mLayout.Size.y - 0.4f));
        car.DriverPos = mShell->AddChild("DriverPos", mLayout.DriverEye);
        car.HoodPos = mShell->AddChild("HoodPos", mLayout.BonnetEye);
    }

    void AddBodywork() {
        using enum CarPart;
        const auto add = [this](CarPart part) -> Object& { return mModel.AddPart(*mShell, part); };
        Object &paint = add(ePaint), &roof = add(eRoof), &glass = add(eGlass), &driver = add(eDriver);
        mSetup->BodyRenderers = {RendererOf(paint), RendererOf(roof)};
        mSetup->BodyMaterial = RendererOf(paint).SharedMaterial();
        mSetup->Plates = AddPlates(*mShell, mLayout);
        mShaders->GlassRenderer = RendererOf(glass);
        // Each call of add makes another part, so the glass made above is used again here, while
        // the trim, which nothing else needs, is made in place.
        mShaders->CubeMappedMeshes = {RendererOf(paint), RendererOf(roof), RendererOf(glass), RendererOf(add(eTrim))};
        mLights->FrontLightsRenderer = RendererOf(add(eHeadLamps));
        mLights->BackLightsRenderer = RendererOf(add(eTailLamps));
        // On the chassis, so that the shadow yaws with the car but stays flat when the shell leans
        // or changes height.
        mController->ShadowPlane = mModel.AddPart(*mChassis, eShadow);

        mParts->ExterriorList = {roof, glass, driver, add(eCabin)};
        mParts->GarageDisableList = {driver};
        mParts->MultiplayerList = {mSetup->Plates.back()->Owner()}; // The front plate shows only in a mirror.
    }

    void AddWheels() {
        WheelController& wheels = *mCar.Get<WheelController>();
        // The tuples hold references to the controller's fields, so assigning to axis and contact
        // in the loop fills the controller, although the tuples are const.
        const std::tuple<WheelPlace, Ref<Object>&, Ref<Object>&> corners[] = {
            {eFrontLeft, wheels.FrontLeftAxis, wheels.FrontLeftSkidPosition},
            {eFrontRight, wheels.FrontRightAxis, wheels.FrontRightSkidPosition},
            {eRearLeft, wheels.RearLeftAxis, wheels.RearLeftSkidPosition},
            {eRearRight, wheels.RearRightAxis, wheels.RearRightSkidPosition}};
        for (const auto& [place, axis, contact] : corners) {
            Object& hub = mChassis->AddChild("Hub", mLayout.Hub(place));
            // Undoes the hub's height: a hub at 0.3 gives 0.3 - 0.3 = 0, the road. It hangs from
            // the hub and not from the camber pivot, so a leaning wheel does not move it.
            contact = hub.AddChild("SkidPosition", Axis::Up * -mLayout.Hub(place).y);
            Object& camber = hub.AddChild("Camber");
            CamberPivot(*mSetup, place) = camber;
            axis = camber.AddChild("Axis");
            mSetup->RimRenderers.emplace_back(RendererOf(mModel.AddWheel(*axis, place).Rim));
            // The camber pivot carries the wheel but not SkidPosition, so whatever is done to this
            // list leaves the contact point alone.
            mParts->ExterriorList.emplace_back(camber);
        }
        mSetup->RimMaterial = mSetup->RimRenderers.front()->SharedMaterial();
        // A car that races before it has been seen in the garage keeps this paint.
        if (const VehicleInfo* record = VehicleInfo::GetVehicleInfoByName(mSetup->Owner().Name())) {
            // Needs BodyMaterial from AddBodywork and RimMaterial from just above. Both are shared
            // materials, so the colour reaches every renderer that uses them. Without a record the
            // model's own colours stay.
            mSetup->BodyMaterial->Set("_Color", PaintSpectrum::At(record->GetEffectiveBodyColorThumbPos()));
            mSetup->RimMaterial->Set("_Color", PaintSpectrum::At(record->GetEffectiveRimColorThumbPos()));
        }
    }

    void AddLamps() {
        PlayerVehicleLightController& lights = *mLights;
        for (size_t side = 0; side < 2; ++side) {
            lights.FrontLightsLensFlare.emplace_back(
                Effects::AddLampFlare(*mShell, mLayout.HeadLamps[side], Effects::Lamp::eHead, 0.6f));
            lights.BackLightsLensFlare.emplace_back(
                Effects::AddLampFlare(*mShell, mLayout.TailLamps[side], Effects::Lamp::eTail, 0.6f));
        }
        const Vec3 bumper = Axis::Forward * (mLayout.Size.z / 2);
        // The beams and the spot light hang from the chassis and stay level, while the flares
        // above hang from the shell and move with the lamps.
        lights.HeadLightPlaneShort = Effects::AddHeadlightBeam(*mChassis, bumper, Effects::Beam::eShort);
        lights.HeadLightPlaneLong = Effects::AddHeadlightBeam(*mChassis, bumper, Effects::Beam::eLong);
        // Higher than the lamps, so that the light strikes the road instead of grazing it.
        auto& spot = mChassis->AddChild("HeadLight", bumper + Axis::Up * 1.6f).Add<Light>(Light::Kind::eSpot);
        spot.Colour = Color::Hex(0xfff4dc);
        spot.CullingMask = ~Config::Layers::PlayerVehicleLayerMask();
        lights.HeadLightSource = spot;
        lights.ShortLightRange = 65;
        lights.ShortLightInensity = 2.6f;
        lights.ShortLightSpotAngle = 60;
        lights.LongLightRange = 110;
        lights.LongLightInensity = 3.6f;
        lights.LongLightSpotAngle = 60;
        lights.FrontLightIntensity = 1;
        lights.BackLightIntensity = 0.75f;
        lights.BackLightDefaultIntensity = 0.12f;
    }

    void AddEffects(Object& body) {
        // The flames follow the shell, the sparks below follow only the chassis, and the explosion
        // hangs from the body, which does not yaw with the car.
        Object& exhausts = mShell->AddChild("Exhausts");
        auto& flames = exhausts.Add<ExhaustFireParticleAdjuster>();
        flames.GearShiftEffect = Effects::AddExhaustFlames(exhausts, mLayout.Exhausts);
        flames.GearShiftEffectParticles = EmittersOf(*flames.GearShiftEffect);
        flames.NitrousEffect = Effects::AddNitroFlames(exhausts, mLayout.Exhausts);
        flames.NitrousEffectParticles = EmittersOf(*flames.NitrousEffect);

        Object& sparks = mChassis->AddChild("SideParticles");
        mCar.Add<SideParticleEnableDisable>().EnableDisableObject = sparks;
        const auto addSparks = [&](float side) -> Object& {
            Object& shower = Effects::AddSparks(sparks, {side * mLayout.Size.x / 2, 0.5f, mLayout.Size.z / 4}, side);
            shower.SetActive(false);
            return shower;
        };
        mController->LeftParticles = addSparks(-1);
        mController->RightParticles = addSparks(1);
        mController->ExplostionTransform = Effects::AddExplosion(body, {0, 0.7f, 0});
        mController->ExplostionTransform->SetActive(false);
    }

    Object& mCar;
    const CarModel& mModel;
    const VehicleLayout& mLayout;
    Object* mChassis = nullptr;
    Object* mShell = nullptr;
    PlayerVehicleSetup* mSetup = nullptr;
    PlayerVehicleController* mController = nullptr;
    PlayerVehicleShaderAdjustment* mShaders = nullptr;
    PlayerVehicleLightController* mLights = nullptr;
    PlayerVehiclePartEnabler* mParts = nullptr;
};

// Negates the height, so a hub at 0.3 lands at -0.3, and adds the half turn. That is only half of
// the mirror image: the caller must put FlipLength on the child or on something below it.
Object& AddUpsideDown(Object& parent, const char* name, Vec3 place) {
    Object& child = parent.AddChild(name, {place.x, -place.y, place.z});
    child.SetLocalEuler({180, 0, 0});
    return child;
}

void BuildReflection(Object& twin, const CarModel& model) {
    using enum CarPart;
    auto& setup = twin.Add<ReflectionVehicleSetup>();
    // Lies outside the half turn, so its y is not inverted: the image of a car that sits 0.02
    // lower needs +0.02 here.
    setup.RideHeightAdjustPosition = twin.AddChild("RideHeight");
    Object& shell = AddUpsideDown(*setup.RideHeightAdjustPosition, "Shell", Vec3{0});
    shell.SetLocalScale(FlipLength);
    for (const CarPart part : {ePaint, eRoof, eTrim, eCabin, eGlass, eHeadLamps, eTailLamps}) {
        model.AddPart(shell, part);
    }
    setup.Plates = AddPlates(shell, model.Layout());
    for (const WheelPlace place : {eFrontLeft, eFrontRight, eRearLeft, eRearRight}) {
        Object& camber = AddUpsideDown(twin, "Hub", model.Layout().Hub(place)).AddChild("Camber");
        CamberPivot(setup, place) = camber;
        Object& axis = camber.AddChild("Axis");
        // The flip is here and not on the hub, so the camber pivot between the two stays unscaled,
        // and a roll about the car's length set on it comes out as the mirror image of the same
        // roll on the real car.
        axis.SetLocalScale(FlipLength);
        model.AddWheel(axis, place);
    }
}

void BuildSharedLooks(Object& root) {
    const auto pane = [](float opacity) {
        // Opacity is captured by value, because the image may be made after pane has returned.
        return Texture::Lazy([opacity] { return Image(1, 1, Colors::White.WithAlpha(opacity)); });
    };
    auto& data = root.Add<PlayerVehicleShaderAdjustmentData>();
    data.GarageCubemap = Showroom::Cubemap();
    data.GlassMainTexExterrior = data.GlassAlphaTexExterrior = pane(1);
    data.GlassMainTexGarage = data.GlassAlphaTexGarage = pane(0.92f);
    data.GlassMainTexInterrior = data.GlassAlphaTexInterrior = pane(0.15f);
}

} // namespace

void AddCarTemplates() {
    for (const std::string& key : CarModel::Keys()) {
        // The key is copied into the function, which runs after this loop has ended. The builder
        // lives only for the one statement; what it made stays with the car.
        Templates::Add(key, [key](Object& car) { CarBuilder(car, key).Build(); });
        Templates::Add(PrefabRefs::ReflectionKey(key),
                       [key](Object& twin) { BuildReflection(twin, CarModel::Get(key)); });
    }
    Templates::Add("PlayerVehicle", [](Object& car) { CarBuilder(car, DefaultCar).Build(); });
    Templates::Add("PlayerVehicleShaderAdjustmentData", BuildSharedLooks);
    Templates::Add("MultiplayerVehicleArrow", [](Object& root) { AddOpponentArrow(root); });
    SkidmarkManager::MakeMaterial = Effects::SkidMarkMaterial;
    Gauge::RegisterSetters();
}

} // namespace vx
