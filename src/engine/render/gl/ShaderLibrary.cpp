/*
 * Reads the shader table once, then finds or compiles the program that a material needs for a
 * draw. Shader, material and variant decide a list of defines, and programs are kept by file and
 * defines, so materials with equal needs share one. Each material remembers its own results, which
 * are dropped when its layout changes or when programs have been forgotten. To thin the programs
 * out, StartNoting comes first, then the draws, then ForgetUnnoted.
 */
#include "engine/render/gl/ShaderLibrary.h"

#include "engine/storage/DataFile.h"

#include <algorithm>
#include <stdexcept>

namespace vx::Gl {
namespace {

/// Saves a material the look-ups by name until its layout changes.
struct MaterialCopy : Copy {
    // Points into the library's map, whose entries stay in place as others are added.
    const Shader* Own = nullptr;
    std::map<std::pair<const Shader*, Variant>, ShaderLibrary::Kept*> Programs;
    // The library's count when Programs was last valid. Once that has moved on, the pointers may
    // lead to erased programs.
    int Forgettings = 0;
};

// The kind of node decides the type: text is a colour, a list is four numbers, and the rest is
// read as one number.
Material::Value ReadValue(const DataNode& node) {
    if (node.GetKind() == DataNode::Kind::eText) {
        return node.Colour();
    }
    if (node.GetKind() != DataNode::Kind::eList) {
        return node.Float();
    }
    const std::vector<float> numbers = node.Floats();
    if (numbers.size() != 4) {
        node.Fail("must have four numbers");
    }
    return Vec4{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Shader ReadShader(const DataNode& node, const DataNode& commonDefaults) {
    using Blend = Shader::Blend;
    node.AllowOnly({"file", "aliases", "defines", "textures", "always_read", "blend", "queue", "lit", "two_sided",
                    "decal", "tests_depth", "writes_depth", "fades", "defaults"});
    Shader shader{.File = node["file"].Text(),
                  .Defines = node["defines"] ? node["defines"].Texts() : std::vector<std::string>{},
                  .Textures = node["textures"] ? node["textures"].Texts() : std::vector<std::string>{},
                  .AlwaysRead = node["always_read"] ? node["always_read"].Texts() : std::vector<std::string>{},
                  .Blending = node["blend"]
                                  ? node["blend"].Choice<Blend>({{"over", Blend::eOver}, {"add", Blend::eAdd}})
                                  : Blend::eOpaque,
                  .Queue = node["queue"].Or(0),
                  .IsLit = node["lit"].Or(false),
                  .IsTwoSided = node["two_sided"].Or(false),
                  .IsDecal = node["decal"].Or(false),
                  .TestsDepth = node["tests_depth"].Or(true),
                  .WritesDepth = node["writes_depth"].Or(!node["blend"]),
                  .Fades = node["fades"].Or(false)};
    // The common defaults go in first, so that a shader's own value of the same name replaces
    // them.
    for (const DataNode& defaults : {commonDefaults, node["defaults"]}) {
        for (const std::string& name : defaults.Keys()) {
            shader.Defaults[name] = ReadValue(defaults[name]);
        }
    }
    // DefinesFor goes through Textures alone, so a name found only here would have no effect.
    for (const std::string& name : shader.AlwaysRead) {
        if (std::ranges::find(shader.Textures, name) == shader.Textures.end()) {
            node["always_read"].Fail(name + " is not among its textures");
        }
    }
    return shader;
}

// The order is fixed because the list is part of the key in mPrograms: the same defines in another
// order would compile a second program. The texture "_Cube" gives "HAS_Cube", even where only the
// scene has one.
std::vector<std::string> DefinesFor(const Shader& shader, const Material& material, Variant variant) {
    std::vector<std::string> defines = shader.Defines;
    for (const std::string& texture : shader.Textures) {
        if (material.GetTexture(texture) || (variant.HasSceneCube && texture == "_Cube") ||
            std::ranges::find(shader.AlwaysRead, texture) != shader.AlwaysRead.end()) {
            defines.push_back("HAS" + texture);
        }
    }
    if (variant.HasPoints) {
        defines.emplace_back("POINTS");
    }
    if (variant.HasLightmap) {
        defines.emplace_back("LIGHTMAP");
    }
    if (variant.HasLightmapDir) {
        defines.emplace_back("LIGHTMAP_DIR");
    }
    if (variant.HasShadowMask) {
        defines.emplace_back("SHADOWMASK");
    }
    if (shader.Fades) {
        defines.emplace_back("FADE");
    }
    return defines;
}

} // namespace

ShaderLibrary::ShaderLibrary() {
    const DataNode file = DataFile::Load("shaders/shaders.toml");
    for (const std::string& name : file["shaders"].Keys()) {
        const DataNode node = file["shaders"][name];
        mShaders[name] = ReadShader(node, file["defaults"]);
        // An alias is a copy with the same file and defines, so it shares the compiled programs.
        for (const DataNode& alias : node["aliases"].Items()) {
            mShaders[alias.Text()] = mShaders[name];
        }
    }
}

const Shader& ShaderLibrary::Named(std::string_view name) const {
    const auto shader = mShaders.find(name);
    if (shader == mShaders.end()) {
        throw std::runtime_error("shaders/shaders.toml has no shader \"" + std::string(name) + '"');
    }
    return shader->second;
}

const Shader& ShaderLibrary::ShaderOf(Material& material) const {
    auto& copy = CopyIn<MaterialCopy>(material.Gpu);
    if (copy.Version != material.Layout()) {
        copy.Own = &Named(material.Shader());
        copy.Programs.clear();
        copy.Version = material.Layout();
    }
    return *copy.Own;
}

const Program& ShaderLibrary::ProgramFor(Material& material, Variant variant, const Shader* replacement) {
    // Called even for a replacement, as it clears the look-ups of a material whose layout has
    // changed.
    const Shader& own = ShaderOf(material);
    const Shader& shader = replacement ? *replacement : own;
    auto& copy = CopyIn<MaterialCopy>(material.Gpu);
    if (copy.Forgettings != mForgettings) {
        copy.Programs.clear();
        copy.Forgettings = mForgettings;
    }
    // A new entry starts as null. If compiling throws, it stays null and the next call tries
    // again.
    Kept*& program = copy.Programs[{&shader, variant}];
    if (!program) {
        const std::vector<std::string> defines = DefinesFor(shader, material, variant);
        program = &mPrograms.try_emplace({shader.File, defines}, shader.File, defines).first->second;
    }
    program->IsNoted = true;
    return program->Linked;
}

void ShaderLibrary::StartNoting() {
    for (auto& [key, kept] : mPrograms) {
        kept.IsNoted = false;
    }
}

// A reference that ProgramFor gave to an erased program ends here. The count moves on only if
// something went, so that otherwise materials keep their look-ups.
int ShaderLibrary::ForgetUnnoted() {
    const auto forgotten = std::erase_if(mPrograms, [](const auto& entry) { return !entry.second.IsNoted; });
    mForgettings += forgotten > 0;
    return int(forgotten);
}

} // namespace vx::Gl
