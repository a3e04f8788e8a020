// A texture's pixels on the GPU, with their alpha multiplied in so that filtering leaves no fringes.
#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace vx::Gl {

struct GpuTexture : Copy {
    /// Uploads whatever has changed, and binds the texture to the active unit.
    static GpuTexture& Bind(Texture& texture, bool isSoftware);

    TextureName Id;
    bool IsRendered = false; ///< For a still.
};

} // namespace vx::Gl
