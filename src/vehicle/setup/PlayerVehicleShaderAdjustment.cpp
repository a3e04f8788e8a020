/*
 * Gives a car's materials their reflections and its cabin its light, by one of two paths chosen at
 * creation. In the garage the same fixed look is applied in every frame. On the road the time of
 * day sets the cabin, a ray cast upwards finds the cube map for the place, and the reflections
 * turn with the distance driven. All of this works on the material lists that OnCreate fills and
 * OnDisable empties.
 */
#include "vehicle/setup/PlayerVehicleShaderAdjustment.h"

#include "contracts/IVehicleControlInterface.h"
#include "contracts/RaceClock.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/config/GameUtils.h"
#include "foundation/config/Layers.h"
#include "player/GameScenario.h"
#include "world/environment/RoadCubeMapInfo.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

namespace {

// Counted in updates after the race clock is initialized, so the interval in seconds depends on
// the frame rate: at 60 frames a second there are six look-ups a second.
constexpr int FramesBetweenLookUps = 10;
constexpr float LookUpMetres = 20;

// The matrix is built once and given to every material in the list, so they all show the same
// angle.
void Turn(const std::vector<MaterialPtr>& materials, float degrees) {
    const Mat4 rotation = glm::mat4_cast(Math::AroundAxis(degrees, Axis::Right));
    for (const MaterialPtr& material : materials) {
        material->Set("_Rotation", rotation);
    }
}

} // namespace

void PlayerVehicleShaderAdjustment::OnCreate() {
    // Has to be set before the first MaterialOf, which chooses between shared and own materials by
    // it.
    mIsGarageScene = Config::GameUtils::IsGarageScene();
    if (GlassRenderer) {
        mGlass = MaterialOf(*GlassRenderer);
    }
    // Glass is told apart by its shader's name and kept in its own list, because TurnReflections
    // turns it differently from the body.
    for (const auto& mesh : CubeMappedMeshes) {
        const MaterialPtr& material = MaterialOf(*mesh);
        (material->Shader() == "Glass" ? CubeMappedGlassMaterials : CubeMappedBodyMaterials).push_back(material);
    }
}

void PlayerVehicleShaderAdjustment::OnFirstFrame() {
    if (mIsGarageScene) {
        SetGarage();
    } else {
        // Done here whatever AdjustOnUpdate and the race clock say, so the car has its look from
        // the first frame.
        Adjsut();
        SetCubemapInfo();
    }
}

void PlayerVehicleShaderAdjustment::OnUpdate() {
    if (mIsGarageScene) {
        SetGarage();
        return;
    }
    if (!RaceClock::Initialized) {
        return;
    }
    if (AdjustOnUpdate) {
        Adjsut();
    }
    if (++mFrames % FramesBetweenLookUps == 0) {
        SetCubemapInfo();
    }
    // Until a look-up has found a RoadCubeMapInfo there is no rotation speed to follow, and the
    // reflections stand still.
    if (mCurrentCubeMapInfo) {
        TurnReflections();
    }
}

void PlayerVehicleShaderAdjustment::OnDisable() { MakeReferencesNull(); }

void PlayerVehicleShaderAdjustment::MakeReferencesNull() {
    // With the references null and the lists empty, the other methods find nothing to change:
    // their checks fail and their loops run over no materials.
    mGlass = Interrior = nullptr;
    GlassRenderer = nullptr;
    InterriorLamp = nullptr;
    CubeMappedMeshes.clear();
    CubeMappedBodyMaterials.clear();
    CubeMappedGlassMaterials.clear();
}

void PlayerVehicleShaderAdjustment::AdjustGlassShaders(EPartsView view) {
    // There is no default, so a compiler can warn when a view is added to the enum and not handled
    // here.
    switch (view) {
    case EPartsView::eInterior: AdjustInterriorShaders(); break;
    case EPartsView::eGarage: AdjustGarageShaders(); break;
    case EPartsView::eExterior:
    case EPartsView::eHood:
    case EPartsView::eOnlineExterior: AdjustExterriorShaders(); break;
    }
}

void PlayerVehicleShaderAdjustment::SetGlass(const GlassLook& look) {
    if (mGlass) {
        const Data& data = Data::Instance();
        mGlass->Set("_ReflectValue", look.ReflectValue);
        // The look holds pointers to members, not textures, which lets the looks be compile-time
        // constants while the textures are read from the shared data at this point.
        mGlass->Set("_MainTex", data.*look.MainTex);
        mGlass->Set("_AlphaTex", data.*look.AlphaTex);
    }
}

// In the garage the reflection twin shares the materials, and so follows.
const MaterialPtr& PlayerVehicleShaderAdjustment::MaterialOf(MeshRenderer& renderer) const {
    return mIsGarageScene ? renderer.SharedMaterial() : renderer.OwnMaterial();
}

void PlayerVehicleShaderAdjustment::Adjsut() {
    switch (GameScenario::Instance().TimeOfDayType()) {
    case GameScenario::ETimeOfDayType::eMORNING: SetMorning(); break;
    case GameScenario::ETimeOfDayType::eEVENING: SetEvening(); break;
    case GameScenario::ETimeOfDayType::eMIDNIGHT: SetMidnight(); break;
    default: break;
    }
}

// The entry indexes both arrays and has to be 0, 1 or 2; evening, for example, takes colour 1 and
// intensity 1.
void PlayerVehicleShaderAdjustment::SetDayTime(size_t entry) {
    if (Interrior) {
        Interrior->SetColor(InterriorColors[entry]);
    }
    if (InterriorLamp) {
        InterriorLamp->SetEnabled(true);
        InterriorLamp->Intensity = InterriorLampIntensity[entry];
    }
}

void PlayerVehicleShaderAdjustment::SetGarage() {
    // Without a garage cube map the materials keep the cube they have.
    if (const TexturePtr& cube = PlayerVehicleShaderAdjustmentData::Instance().GarageCubemap) {
        SetCubemaps(cube);
    }
    if (Interrior) {
        Interrior->SetColor(InterriorColors.front());
    }
    if (InterriorLamp) {
        InterriorLamp->SetEnabled(false);
    }
}

void PlayerVehicleShaderAdjustment::SetCubemapInfo() {
    // The ray starts above the car's origin and follows the car's own up direction, so it tilts
    // with the car on a slope. If it meets nothing, or a collider without cube map info, the last
    // info stays in use.
    const RayHit hit = Physics::Raycast(Owner().Position() + Axis::Up, Owner().Up(), LookUpMetres,
                                        Config::Layers::IgnoreRaycastLayermask());
    if (RoadCubeMapInfo* info = hit ? RoadCubeMapInfo::ByCollider(hit.Collider.Get()) : nullptr) {
        // The first look-up also takes the garage's cube off, on a road that has none.
        if (!mCurrentCubeMapInfo || info->GetCube() != mCurrentCubeMap) {
            SetCubemaps(info->GetCube());
        }
        // Stored even when the cube is the same, as the new info may have another rotation speed.
        mCurrentCubeMapInfo = info;
    }
}

void PlayerVehicleShaderAdjustment::SetCubemaps(const TexturePtr& cube) {
    for (const auto* materials : {&CubeMappedBodyMaterials, &CubeMappedGlassMaterials}) {
        for (const MaterialPtr& material : *materials) {
            // SetGarage comes here in every frame, so a material that already has the cube is not
            // written again.
            if (material->GetTexture("_Cube") != cube) {
                material->Set("_Cube", cube);
            }
        }
    }
    mCurrentCubeMap = cube;
}

void PlayerVehicleShaderAdjustment::TurnReflections() {
    const float dt = Time::Delta();
    // Moves gradually to the new place's speed, so that the reflections do not jerk: with a step
    // of 1/60 s, 0.5 on the way to 1 becomes 0.525.
    mCubeMapRotationConstant = Math::Lerp(mCubeMapRotationConstant, mCurrentCubeMapInfo->RotationSpeedConstant, dt * 3);
    // Two turns, because the glass turns half as fast.
    mCubemapXRotation = Math::Wrap(mCubemapXRotation + dt * SpeedMs() * mCubeMapRotationConstant, 720);
    Turn(CubeMappedBodyMaterials, mCubemapXRotation);
    // The glass turns against the body. At 720 its angle is -360, a full turn, so the wrap to 0
    // does not show; a wrap at 360 would make it jump from -180.
    Turn(CubeMappedGlassMaterials, -0.5f * mCubemapXRotation);
}

// The layer is read each time: a car becomes the opponent only after it has been made.
float PlayerVehicleShaderAdjustment::SpeedMs() const {
    if (Owner().Layer() == Config::Layers::OpponentVehicleLayer()) {
        const IOpponentVehicle* opponent = VehicleManager::OpponontVehicleController();
        // Without a controller the speed counts as 0, and the reflections hold their angle.
        return opponent ? opponent->GetSpeedMs() : 0;
    }
    const IVehicleControlInterface* player = VehicleManager::PlayerVehicleInterface();
    return player ? player->GetSpeedMs() : 0;
}

} // namespace vx
