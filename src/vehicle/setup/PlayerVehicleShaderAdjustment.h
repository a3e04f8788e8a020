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
    struct GlassLook {
        TexturePtr MainTex;
        TexturePtr AlphaTex;
    };

    TexturePtr GarageCubemap;
    GlassLook GlassExterrior, GlassInterrior, GlassGarage;
};

class PlayerVehicleShaderAdjustment final : public Component {
public:
    /// Whether the time of day is looked at in every frame, or only in the first.
    bool AdjustOnUpdate = true;
    Ref<MeshRenderer> GlassRenderer;
    std::vector<Ref<MeshRenderer>> CubeMappedMeshes;
    MaterialPtr Interrior;
    Ref<Light> InterriorLamp;
    // For morning (and the garage), evening and midnight.
    std::array<Color, 3> InterriorColors;
    std::array<float, 3> InterriorLampIntensity{};

    void AdjustGlass(EPartsView view);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    /// Lets go of the car's parts for good: the car is about to be released.
    void OnDisable() override;

private:
    const MaterialPtr& MaterialOf(MeshRenderer& renderer) const;
    void Adjsut();
    void SetGarage();
    void SetCubemapInfo();
    void SetCubemaps(const TexturePtr& cube);
    void TurnReflections();
    float SpeedMs() const;

    MaterialPtr mGlass;
    std::vector<MaterialPtr> mCubeMappedBodyMaterials, mCubeMappedGlassMaterials;
    bool mIsGarageScene = false;
    int64_t mFrames = 0;
    Ref<RoadCubeMapInfo> mCurrentCubeMapInfo;
    TexturePtr mCurrentCubeMap;
    float mCubemapXRotation = 0;
    float mCubeMapRotationConstant = 0.5f; ///< Degrees for each metre driven.
};

} // namespace vx
