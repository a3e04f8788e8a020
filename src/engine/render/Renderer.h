// Draws the running cameras and then the overlay. It only reads the game, which runs the same without one.
#pragma once

#include "engine/render/Image.h"

#include <memory>

namespace vx {

struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// There is one at a time. Both ways of making it throw one line that says what to install or set.
class Renderer {
public:
    /// Into memory, with no display.
    static std::unique_ptr<Renderer> OffScreen();
    /// Into the window whose OpenGL ES 3 context is current.
    static std::unique_ptr<Renderer> OnScreen();
    virtual ~Renderer() = default;

    /// At the size of the Screen. A shader's mistake throws an error with its file and line.
    virtual DrawStats Draw() = 0;
    /// Waits until the picture is complete.
    virtual void Finish() = 0;
    /// The picture last drawn.
    virtual Image Capture() = 0;
    /// Whether the processor does the GPU's work.
    virtual bool IsSoftware() const = 0;

    /// Counts the renderers made so far. A new one has none of its predecessor's textures, and what was only ever
    /// kept on the GPU must be made again for it.
    static int Generation() { return sGeneration; }

protected:
    Renderer() { ++sGeneration; }

private:
    static inline int sGeneration = 0;
};

} // namespace vx
