// Makes a new scene's meshes, textures and shaders in its first frames, which the loading overlay covers. Left until
// each came into view, they would cost a stutter in the middle of a race.
#pragma once

namespace vx {
struct Lighting;
}

namespace vx::Gl {

class Painter;
struct View;

class Rehearsal {
public:
    /// Makes the meshes and textures of the renderers that have appeared since the last call, those that allow it
    /// together on every core and each uploaded as it comes, before the views are worked out. False when there were
    /// none to make.
    bool Make(Painter& painter, const Lighting& air);
    /// Does nothing unless a renderer has appeared since the last call. It leaves the picture as it is.
    void Run(Painter& painter, const View& view);
    /// Whether a renderer has appeared since the last run.
    bool IsDue() const;

private:
    int mNewestId = 0;
    int mNewestMade = 0;
};

} // namespace vx::Gl
