// Somewhere to draw, with a depth buffer.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"

namespace vx::Gl {

class Framebuffer {
public:
    /// With colours of its own, and that many samples a pixel (0 for one).
    Framebuffer(glm::ivec2 size, int samples);
    /// Into a texture of that size.
    Framebuffer(GLuint texture, glm::ivec2 size);

    GLuint Id() const { return mId; }
    glm::ivec2 Size() const { return mSize; }
    /// Averages the samples into another framebuffer of the same size, which it leaves bound.
    void ResolveInto(GLuint other) const;

private:
    void Attach(GLuint buffer, GLenum attachment, GLenum format, int samples) const;

    FramebufferName mId;
    RenderbufferName mColours;
    RenderbufferName mDepths;
    glm::ivec2 mSize;
};

} // namespace vx::Gl
