// Keeps what a car's paint and glass mirror, and the light in its cabin, in tune with its surroundings.
#pragma once

#include "contracts/IVehicleControlInterface.h"
#include "engine/render/Material.h"
#include "foundation/Singletons.h"

#include <array>

namespace vx {

class Light;
class MeshRenderer;
class RoadCubeMapInfo;

/// The textures that all cars share.
class PlayerVehicleShaderAdjustmentData final : public QIVSinglePrefab<PlayerVehicleShaderAdjustmentData> {
public:
    TexturePtr GarageCubemap;
    // The glass seen from outside, from the driver's seat, and in the garage.
    TexturePtr GlassMainTexExterrior, GlassAlphaTexExterrior;
    TexturePtr GlassMainTexInterrior, GlassAlphaTexInterrior;
    TexturePtr GlassMainTexGarage, GlassAlphaTexGarage;
};

/// One look of a car's glass: how much of the surroundings it mirrors, and which of the shared textures it shows.
struct GlassLook {
    float ReflectValue;
    TexturePtr PlayerVehicleShaderAdjustmentData::*MainTex;
    TexturePtr PlayerVehicleShaderAdjustmentData::*AlphaTex;
};

class PlayerVehicleShaderAdjustment final : public Component {
public:
    using Data = PlayerVehicleShaderAdjustmentData;
    // The glass seen from the driver's seat, from outside, and in the garage.
    static constexpr GlassLook InterriorGlass{0.05f, &Data::GlassMainTexInterrior, &Data::GlassAlphaTexInterrior};
    static constexpr GlassLook ExterriorGlass{0.14f, &Data::GlassMainTexExterrior, &Data::GlassAlphaTexExterrior};
    static constexpr GlassLook GarageGlass{0.14f, &Data::GlassMainTexGarage, &Data::GlassAlphaTexGarage};

    /// Whether the time of day is looked at in every frame, or only in the first.
    bool AdjustOnUpdate = true;
    Ref<MeshRenderer> GlassRenderer;
    std::vector<Ref<MeshRenderer>> CubeMappedMeshes;
    MaterialPtr Interrior;
    Ref<Light> InterriorLamp;
    // For morning (and the garage), evening and midnight.
    std::array<Color, 3> InterriorColors;
    std::array<float, 3> InterriorLampIntensity{};

    /// Built at creation from CubeMappedMeshes' own materials, the glass apart.
    std::vector<MaterialPtr> CubeMappedBodyMaterials, CubeMappedGlassMaterials;

    /// The glass's look for the view in use: the driver's seat and the garage have their own, the other views look
    /// from outside.
    void AdjustGlassShaders(EPartsView view);
    void AdjustInterriorShaders() { SetGlass(InterriorGlass); }
    void AdjustExterriorShaders() { SetGlass(ExterriorGlass); }
    void AdjustGarageShaders() { SetGlass(GarageGlass); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    /// Lets go of the car's parts for good: the car is about to be released.
    void OnDisable() override;

private:
    const MaterialPtr& MaterialOf(MeshRenderer& renderer) const;
    /// The time of day's look.
    void Adjsut();
    void SetMorning() { SetDayTime(0); }
    void SetEvening() { SetDayTime(1); }
    void SetMidnight() { SetDayTime(2); }
    void SetDayTime(size_t entry);
    void SetGarage();
    void SetGlass(const GlassLook& look);
    void MakeReferencesNull();
    void SetCubemapInfo();
    void SetCubemaps(const TexturePtr& cube);
    void TurnReflections();
    float SpeedMs() const;

    MaterialPtr mGlass;
    bool mIsGarageScene = false;
    int64_t mFrames = 0;
    Ref<RoadCubeMapInfo> mCurrentCubeMapInfo;
    TexturePtr mCurrentCubeMap;
    float mCubemapXRotation = 0;
    float mCubeMapRotationConstant = 0.5f; ///< Degrees for each metre driven.
};

} // namespace vx
