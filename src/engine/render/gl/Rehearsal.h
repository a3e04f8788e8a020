// Makes a new scene's meshes, textures and shaders in its first frames, which the loading overlay covers. Left until
// each came into view, they would cost a stutter in the middle of a race.
#pragma once

#include <functional>
#include <optional>

namespace vx {
struct Lighting;
}

namespace vx::Gl {

class Painter;
struct View;

class Rehearsal {
public:
    /// Points the painter at what the screen's cameras draw into, at a single pixel, and gives a view of the first of
    /// them with nothing in it; none when no camera draws to the screen.
    using Aim = std::function<std::optional<View>()>;

    /// Makes the meshes and textures of the renderers that have appeared since the last call, those that allow it
    /// together on every core and each uploaded as it comes, before the views are worked out. Meanwhile the shaders
    /// of those whose pictures are on the GPU are made ready, aimed as asked. False when there were none to make.
    bool Make(Painter& painter, const Lighting& air, const Aim& aim);
    /// Does nothing unless a renderer has appeared since the last call. It leaves the picture as it is.
    void Run(Painter& painter, const View& view);
    /// Whether a renderer has appeared since the last run.
    bool IsDue() const;
    /// Takes to the GPU what has been made ahead (see MakeAhead).
    static void UploadMadeAhead(Painter& painter);

private:
    int mNewestId = 0;
    int mNewestMade = 0;
};

} // namespace vx::Gl
