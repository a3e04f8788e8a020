// The shaders that assets/shaders/shaders.toml names, and their variants, each compiled when it is first used.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/Program.h"

#include <map>

namespace vx::Gl {

struct Shader {
    enum class Blend { eOpaque, eOver, eAdd };

    std::string File;
    std::vector<std::string> Defines;
    std::vector<std::string> Textures; ///< Each that a material sets defines HAS_Name.
    /// Of those, the ones that are read all the same, from a stand-in that changes nothing where a material has none.
    std::vector<std::string> AlwaysRead;
    Blend Blending = Blend::eOpaque;
    int Queue = 0;
    bool IsLit = false;
    bool IsTwoSided = false;
    bool IsDecal = false;
    bool TestsDepth = true;
    bool WritesDepth = true;
    bool Fades =
        false; ///< Can keep some pixels of a pattern and leave the rest, as one detail dissolves into the next.
    std::map<std::string, Material::Value, std::less<>> Defaults;
};

/// What a draw needs of its shader beyond what the material says.
struct Variant {
    bool HasPoints = false;
    bool HasLightmap = false;
    bool HasLightmapDir = false;
    bool HasShadowMask = false;
    bool HasSceneCube = false;

    auto operator<=>(const Variant&) const = default;
};

class ShaderLibrary {
public:
    ShaderLibrary();

    /// Both throw for an unknown name.
    const Shader& Named(std::string_view name) const;
    const Shader& ShaderOf(Material& material) const;
    /// The material's own shader, unless a replacement is given.
    const Program& ProgramFor(Material& material, Variant variant, const Shader* replacement = nullptr);

    /// Notes from now on which programs are drawn with.
    void StartNoting();
    /// Lets go of the programs that nothing has drawn with since StartNoting: a new scene seldom needs many of the
    /// last one's, and a software driver keeps about a megabyte for each. Returns how many went.
    int ForgetUnnoted();
    int ProgramCount() const { return int(mPrograms.size()); }

    struct Kept {
        Kept(const std::string& file, const std::vector<std::string>& defines) : Linked(file, defines) {}
        Program Linked;
        bool IsNoted = true;
    };

private:
    std::map<std::string, Shader, std::less<>> mShaders;
    std::map<std::pair<std::string, std::vector<std::string>>, Kept> mPrograms;
    int mForgettings = 0; ///< Materials look their programs up again after each.
};

} // namespace vx::Gl
