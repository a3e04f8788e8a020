// One compiled variant of a shader file, and where its inputs go.
#pragma once

#include "engine/render/gl/Gl.h"

#include <string>
#include <vector>

namespace vx::Gl {

/// The first texture units are the engine's; a material's textures follow.
enum TextureUnit { eNoiseUnit, eLightmapUnit, eLightmapDirUnit, eShadowMaskUnit, eFirstMaterialUnit };

class Program {
public:
    /// A uniform whose name begins with "_", which a material fills.
    struct Input {
        std::string Name;
        GLint Location;
        GLenum Type;
        int Unit; ///< For a texture.
    };

    /// The file, under assets/shaders, holds both stages, told apart by VERTEX and FRAGMENT; it may `#include` others.
    /// Throws an error that names the file and line.
    Program(const std::string& file, const std::vector<std::string>& defines);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    GLuint Id() const { return mId; }
    const std::vector<Input>& Inputs() const { return mInputs; }
    // The locations of the weights that say which of the view's lights reach a draw; -1 where unused.
    GLint PointWeights() const { return mPointWeights; }
    GLint SpotWeights() const { return mSpotWeights; }
    /// Of the ranks of the screen's pattern whose pixels a fading draw keeps; -1 where unused.
    GLint Keep() const { return mKeep; }

private:
    void FindInputs();

    GLuint mId = 0;
    std::vector<Input> mInputs;
    GLint mPointWeights = -1;
    GLint mSpotWeights = -1;
    GLint mKeep = -1;
};

} // namespace vx::Gl
