/*
 * Turns a view's items into as few draw calls as their order allows. DrawScene fills the uniform
 * block, has Arrange sort the items into runs, and gathers the instances of neighbouring runs with
 * equal keys for Draw. Draw binds the mesh, picks the program, sets state and inputs, then uploads
 * the instances and issues the call. DrawFlat takes the same path with a single instance. Colours
 * are premultiplied by alpha throughout, in blending as in clearing.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/gl/Noise.h"
#include "engine/render/gl/ViewBlock.h"

#include <bit>
#include <glm/gtc/type_ptr.hpp>

namespace vx::Gl {
namespace {

/// The map at that place, or null when the list has none there.
const TexturePtr* Listed(const std::vector<TexturePtr>& maps, int place) {
    // A negative place turns into a huge size_t, so it too gives null.
    return size_t(place) < maps.size() && maps[size_t(place)] ? &maps[size_t(place)] : nullptr;
}

/// Items that follow one another and share a draw call.
struct Run {
    int Queue;
    float Place; ///< Within the queue.
    size_t First;
    size_t Count;
};

bool IsSoftwareDriver() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view driver = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software", "SwiftShader"},
                               [driver](const char* word) { return driver.find(word) != std::string_view::npos; });
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetState(const Shader& shader, bool isTwoSided, bool isReversed) {
    Switch(GL_BLEND, shader.Blending != Shader::Blend::eOpaque);
    // The source already has its alpha multiplied in, so its factor is one in both modes.
    glBlendFunc(GL_ONE, shader.Blending == Shader::Blend::eAdd ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, shader.TestsDepth);
    glDepthMask(shader.WritesDepth);
    Switch(GL_POLYGON_OFFSET_FILL, shader.IsDecal);
    Switch(GL_CULL_FACE, !isTwoSided && !shader.IsTwoSided);
    glFrontFace(isReversed ? GL_CCW : GL_CW);
}

void SetWeights(GLint location, unsigned bits) {
    if (location >= 0) {
        // The lowest bit goes first: bits of 5 give 1, 0, 1, 0.
        glUniform4f(location, float(bits & 1), float(bits >> 1 & 1), float(bits >> 2 & 1), float(bits >> 3 & 1));
    }
}

// A number fills all four components, so a caller that wants a float can take x. Null, or a value
// of another type, gives zeros.
Vec4 AsVector(const Material::Value* value) {
    if (const Color* colour = std::get_if<Color>(value)) {
        return colour->Rgba();
    }
    if (const Vec4* vector = std::get_if<Vec4>(value)) {
        return *vector;
    }
    const float* number = std::get_if<float>(value);
    return Vec4{number ? *number : 0};
}

// The material's own value wins, then the lighting's globals, then the shader's defaults. The
// result points into one of them and is null if none has the name.
const Material::Value* ValueOf(const std::string& name, const Material& material, const Lighting& air,
                               const Shader& shader) {
    if (const Material::Value* own = material.Find(name)) {
        return own;
    }
    for (const auto* fallbacks : {&air.Globals, &shader.Defaults}) {
        if (const auto found = fallbacks->find(name); found != fallbacks->end()) {
            return &found->second;
        }
    }
    return nullptr;
}

/// Sorts the items into runs, and the runs into the order of drawing.
std::vector<Run> Arrange(std::vector<DrawItem>& items, const ShaderLibrary& shaders) {
    // A shader that cannot fade shows one detail or the other, changing halfway.
    std::erase_if(items, [&shaders](const DrawItem& item) {
        // This has to come before the loop below, which overwrites the range of the items that
        // remain.
        return !item.Key.KeepsHalfway() && !shaders.ShaderOf(*item.Key.Look).Fades;
    });
    for (DrawItem& item : items) {
        const Shader& shader = shaders.ShaderOf(*item.Key.Look);
        if (!shader.IsLit) {
            // Keys that differ only in what the shader ignores would split a draw call for
            // nothing.
            item.Key.Spots = item.Key.Points = 0;
            item.Key.Lightmap = -1;
        }
        if (!shader.Fades) {
            item.Key.KeepFrom = 0;
            item.Key.KeepTo = 1;
        }
    }
    // Equal keys end up side by side with the nearest item first, so a run's first distance is its
    // smallest.
    std::ranges::sort(items, [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.Key, a.Distance) < std::tie(b.Key, b.Distance);
    });
    std::vector<Run> runs;
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        const Shader& shader = shaders.ShaderOf(*item.Key.Look);
        // Items blended over others each get a run of their own, since they must be drawn from far
        // to near whatever their keys. The distance is negated for that: 9 and 4 become -9 and -4,
        // and the farther one sorts first.
        const bool isOrdered = shader.Blending == Shader::Blend::eOver && !shader.IsDecal;
        if (i > 0 && !isOrdered && item.Key == items[i - 1].Key) {
            ++runs.back().Count;
        } else {
            runs.push_back(
                {shader.Queue + item.Key.Look->QueueOffset, isOrdered ? -item.Distance : item.Distance, i, 1});
        }
    }
    std::ranges::stable_sort(runs, {}, [](const Run& run) { return std::pair{run.Queue, run.Place}; });
    return runs;
}

} // namespace

Painter::Painter()
    : mIsSoftware(IsSoftwareDriver()), mNoise(Texture::Lazy(MakeNoise, {.Repeats = true}, Making::eOnAnyThread)) {
    MeshData quad;
    quad.AddPanel({0, 0, 0}, Axis::Right, Axis::Up);
    mScreenful = Mesh::From(std::move(quad));
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -4);
    glDisable(GL_DITHER);
    // This also sets the general uniform buffer binding, through which glBufferData writes here
    // and in DrawScene.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, mViewBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ViewBlock), nullptr, GL_STREAM_DRAW);
}

void Painter::Target(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    mTargetSize = size;
}

void Painter::Clear(std::optional<Color> colour) {
    const Color fill = colour.value_or(Colors::Clear);
    glClearColor(fill.R * fill.A, fill.G * fill.A, fill.B * fill.A, fill.A);
    // glClear obeys the depth mask, which SetState may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (colour ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::DrawScene(View& view) {
    const ViewBlock block(view, mShaders);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
    if (view.Air->Sky) {
        Use(mNoise, eNoiseUnit);
    }

    const std::vector<Run> runs = Arrange(view.Items, mShaders);
    std::vector<Instance> instances;
    for (size_t i = 0; i < runs.size(); ++i) {
        for (const DrawItem& item : std::span{view.Items}.subspan(runs[i].First, runs[i].Count)) {
            instances.push_back(item.Placed);
        }
        const DrawKey& key = view.Items[runs[i].First].Key;
        // Ordered runs hold one item each, but neighbours with the same key can still share a
        // call, as instances are drawn in sequence. Items with keys A, A, B, A take three calls.
        if (i + 1 == runs.size() || view.Items[runs[i + 1].First].Key != key) {
            Draw(view, key, instances);
            instances.clear();
        }
    }
}

void Painter::DrawFlat(Mesh& mesh, Material& material) {
    Draw({.Air = &Lighting::Current()}, {.Look = &material, .Shape = &mesh}, std::array{Instance{}});
}

GpuTexture& Painter::Use(const TexturePtr& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    GpuTexture& gpu = GpuTexture::Bind(*texture, mIsSoftware);
    // The flag is raised at once, so a still is listed as missing one time, however often it is
    // used before it is rendered.
    if (texture->GetKind() == Texture::Kind::eStill && !gpu.IsRendered) {
        gpu.IsRendered = true;
        mMissingStills.push_back(texture);
    }
    return gpu;
}

std::vector<TexturePtr> Painter::TexturesRead(Material& material) const {
    std::vector<TexturePtr> textures;
    for (const std::string& name : mShaders.ShaderOf(material).Textures) {
        const Material::Value* value = material.Find(name);
        if (const TexturePtr* texture = value ? std::get_if<TexturePtr>(value) : nullptr; texture && *texture) {
            textures.push_back(*texture);
        }
    }
    return textures;
}

void Painter::Draw(const View& view, const DrawKey& key, std::span<const Instance> instances) {
    const GpuMesh& mesh = GpuMesh::Bind(*key.Shape, mInstances);
    if (mesh.IndexCount == 0) {
        return;
    }
    const Shader& own = mShaders.ShaderOf(*key.Look);
    // The replacement applies only to shaders that write depth; the others keep their own.
    const Shader& shader =
        !view.ReplacementShader.empty() && own.WritesDepth ? mShaders.Named(view.ReplacementShader) : own;
    // Arrange tested the item's own shader, but a replacement may be unable to fade, so the test
    // is repeated for the shader in use.
    if (!key.KeepsHalfway() && !shader.Fades) {
        return;
    }
    const TexturePtr* direction = key.Lightmap >= 0 ? Listed(view.Air->LightmapsDir, key.Lightmap) : nullptr;
    const TexturePtr* shadowMask = key.Lightmap >= 0 ? Listed(view.Air->ShadowMasks, key.Lightmap) : nullptr;
    const Variant variant{.HasPoints = key.Points != 0,
                          .HasLightmap = key.Lightmap >= 0,
                          .HasLightmapDir = direction != nullptr,
                          .HasShadowMask = shadowMask != nullptr,
                          .HasSceneCube = view.Air->Reflection != nullptr};
    const Program& program = mShaders.ProgramFor(*key.Look, variant, &shader);
    glUseProgram(program.Id());
    // Mirroring and flipping each reverse the winding of a triangle, so the two together cancel
    // out.
    SetState(shader, key.Look->TwoSided, key.IsMirrored != view.IsFlipped);
    SetInputs(program, shader, *key.Look, *view.Air);
    SetWeights(program.SpotWeights(), key.Spots);
    SetWeights(program.PointWeights(), key.Points);
    if (program.Keep() >= 0) {
        glUniform2f(program.Keep(), key.KeepFrom, key.KeepTo);
    }
    if (variant.HasLightmap) {
        Use(view.Air->Lightmaps[size_t(key.Lightmap)], eLightmapUnit);
    }
    if (direction) {
        Use(*direction, eLightmapDirUnit);
    }
    if (shadowMask) {
        Use(*shadowMask, eShadowMaskUnit);
    }

    glBindBuffer(GL_ARRAY_BUFFER, mInstances);
    // The vertex array of every mesh reads its instances from this one buffer. Replacing the whole
    // store leaves earlier draws with the contents they were issued with.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount, mesh.IndexType, nullptr, GLsizei(instances.size()));
    ++mStats.DrawCalls;
    mStats.Triangles += mesh.IndexCount / 3 * int(instances.size());
}

// Each is made at its first use and kept for later ones.
const TexturePtr& Painter::StandIn(GLenum sampler) {
    if (sampler == GL_SAMPLER_CUBE) {
        if (!mClearCube) {
            mClearCube = Texture::Cubemap(1, [](Vec3 /*direction*/) { return Colors::Clear; });
        }
        return mClearCube;
    }
    if (!mWhite) {
        mWhite = Texture::From(Image(1, 1, Colors::White));
    }
    return mWhite;
}

void Painter::SetInputs(const Program& program, const Shader& shader, const Material& material, const Lighting& air) {
    for (const Program::Input& input : program.Inputs()) {
        const Material::Value* value = ValueOf(input.Name, material, air, shader);
        if (input.Unit >= 0) {
            const TexturePtr* own = std::get_if<TexturePtr>(value);
            const TexturePtr& scenes = input.Type == GL_SAMPLER_CUBE ? air.Reflection : nullptr;
            if (const TexturePtr& texture = own && *own ? *own : scenes ? scenes : StandIn(input.Type)) {
                Use(texture, input.Unit);
            }
        } else if (input.Type == GL_FLOAT_MAT4) {
            const Mat4* matrix = std::get_if<Mat4>(value);
            // A matrix that nobody has set is the identity.
            glUniformMatrix4fv(input.Location, 1, GL_FALSE, glm::value_ptr(matrix ? *matrix : Mat4{1}));
        } else if (input.Type == GL_FLOAT_VEC4) {
            glUniform4fv(input.Location, 1, glm::value_ptr(AsVector(value)));
        } else {
            glUniform1f(input.Location, AsVector(value).x);
        }
    }
}

} // namespace vx::Gl
