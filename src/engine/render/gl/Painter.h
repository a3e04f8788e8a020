// Issues the draw calls: it sets the state, shader and textures that a material asks for, and counts what it draws.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/ShaderLibrary.h"
#include "engine/render/gl/View.h"

#include <span>
#include <utility>

namespace vx::Gl {

class Painter {
public:
    Painter();

    bool IsSoftware() const { return mIsSoftware; }

    /// Directs drawing to the whole of a framebuffer.
    void Target(GLuint framebuffer, glm::ivec2 size);
    glm::ivec2 TargetSize() const { return mTargetSize; }
    /// Clears the depths, and the colours if one is given.
    static void Clear(std::optional<Color> colour);

    /// Draws the view's items: solid ones from near to far, the sky behind them, then the rest from far to near.
    void DrawScene(View& view);
    /// Draws a mesh whose positions are on the screen already, from -1 to 1.
    void DrawFlat(Mesh& mesh, Material& material);
    /// A quad over the whole screen.
    Mesh& Screenful() { return *mScreenful; }

    /// Builds the mesh and sends it to the GPU, unless it is there.
    void Upload(Mesh& mesh) { GpuMesh::Bind(mesh, mInstances); }
    /// Binds the texture to a unit, uploading it if need be.
    GpuTexture& Use(const TexturePtr& texture, int unit = eFirstMaterialUnit);
    /// The textures of the material that its shader reads.
    std::vector<TexturePtr> TexturesRead(Material& material) const;
    /// The stills that were drawn blank since the last call, as they have not been rendered yet.
    std::vector<TexturePtr> TakeMissingStills() { return std::exchange(mMissingStills, {}); }
    ShaderLibrary& Shaders() { return mShaders; }
    DrawStats TakeStats() { return std::exchange(mStats, {}); }
    void SetStats(DrawStats stats) { mStats = stats; }

private:
    void Draw(const View& view, const DrawKey& key, std::span<const Instance> instances);
    void SetInputs(const Program& program, const Shader& shader, const Material& material, const Lighting& air);
    /// What a shader reads where a material has no texture: a cubemap that mirrors nothing, or white.
    const TexturePtr& StandIn(GLenum sampler);

    bool mIsSoftware;
    ShaderLibrary mShaders;
    BufferName mInstances;
    BufferName mViewBlock;
    TexturePtr mNoise;
    TexturePtr mClearCube;
    TexturePtr mWhite;
    MeshPtr mScreenful;
    glm::ivec2 mTargetSize{1};
    std::vector<TexturePtr> mMissingStills;
    DrawStats mStats;
};

} // namespace vx::Gl
