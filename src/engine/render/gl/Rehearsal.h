// Makes a new scene's meshes, textures and shaders in its first frames, which the loading overlay covers. Left until
// each came into view, they would cost a stutter in the middle of a race.
#pragma once

namespace vx::Gl {

class Painter;
struct View;

class Rehearsal {
public:
    /// Does nothing unless a renderer has appeared since the last call. It leaves the picture as it is.
    void Run(Painter& painter, const View& view);

private:
    int mNewestId = 0;
};

} // namespace vx::Gl
