/*
 * Builds a framebuffer from a 24-bit depth buffer and either its own RGBA8 colours or a given
 * texture, and throws if the driver finds it incomplete. Attach leaves the framebuffer bound,
 * which the steps after it rely on.
 */
#include "engine/render/gl/Framebuffer.h"

#include <fmt/format.h>
#include <stdexcept>

namespace vx::Gl {
namespace {

void RequireComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
    }
}

} // namespace

Framebuffer::Framebuffer(glm::ivec2 size, int samples) : mSize(size) {
    Attach(mDepths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    // Takes the same sample count as the depths, since OpenGL ES counts a mix as incomplete.
    Attach(mColours, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    RequireComplete(size);
}

Framebuffer::Framebuffer(GLuint texture, glm::ivec2 size) : mSize(size) {
    Attach(mDepths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    RequireComplete(size);
}

void Framebuffer::Attach(GLuint buffer, GLenum attachment, GLenum format, int samples) const {
    glBindFramebuffer(GL_FRAMEBUFFER, mId);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, mSize.x, mSize.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Framebuffer::ResolveInto(GLuint other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mId);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    // A multisampled source cannot be scaled or flipped by a blit, so both rectangles are the
    // same.
    glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, mSize.x, mSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, other);
}

} // namespace vx::Gl
