// Draws a mesh with a material at its object's pose. Renderers that share both are drawn in one call.
#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"

#include <array>
#include <limits>

namespace vx {

class MeshRenderer : public Listed<MeshRenderer> {
public:
    static constexpr float NoLimit = std::numeric_limits<float>::infinity();

    /// A simpler mesh for the distance. Distances are metres from the camera to the nearest point of the bounds.
    struct Detail {
        float From;
        MeshPtr Simpler;
    };

    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mMesh(std::move(mesh)), mMaterial(std::move(material)) {}

    /// The nearest mesh: at low quality LowQualityMesh, if there is one.
    const MeshPtr& GetMesh() const { return Quality::IsLow() && LowQualityMesh ? LowQualityMesh : mMesh; }
    void SetMesh(MeshPtr mesh) { mMesh = std::move(mesh); }
    /// The material in use. A change to it shows on everything that shares it.
    const MaterialPtr& SharedMaterial() const { return mMaterial; }
    void SetSharedMaterial(MaterialPtr material);
    /// The first call gives this renderer a copy of its own.
    const MaterialPtr& OwnMaterial();

    /// One of the meshes drawn at a distance, and the pixels that it keeps: those whose rank in a fine pattern across
    /// the screen lies from Keep.x up to Keep.y, of 0 to 1.
    struct Showing {
        Mesh* Shape = nullptr;
        Vec2 Keep{0, 1};
    };

    /// The mesh for that distance at the current quality, or null when nothing is drawn there.
    Mesh* MeshAt(float distance) const;
    /// The same, without a pop: about a change of detail both meshes are drawn, each in its own pixels, so that one
    /// dissolves into the other as the distance changes. The second is empty elsewhere.
    std::array<Showing, 2> ShowingAt(float distance) const;

    /// Multiplies the material's "_Color" without costing a draw call.
    Color Tint;
    /// Nearest first. Low quality changes to each at LowDetailReach of its distance.
    std::vector<Detail> Details;
    float LowDetailReach = Quality::LowDetailReach;
    /// Stands in for the nearest mesh at low quality, if there is one.
    MeshPtr LowQualityMesh;
    float DrawDistance = NoLimit;
    /// Replaces DrawDistance at low quality, if it is nearer, and the mesh dissolves there; 0 leaves it out altogether.
    float LowQualityDistance = NoLimit;
    /// Dissolves over the last part of its reach, for what the fog leaves in sight there. Its shader must fade.
    bool Dissolves = false;
    /// A place in Lighting::Lightmaps, or -1.
    int LightmapIndex = -1;
    /// A lightmap lies flat over the mesh: uv = (local x, local z) * (x, y) + (z, w).
    Vec4 LightmapScaleOffset{1, 1, 0, 0};

private:
    MeshPtr mMesh;
    MaterialPtr mMaterial;
    int mMaterialOwner = 0; ///< The id of the renderer that the copy was made for, which a clone does not share.
};

} // namespace vx
