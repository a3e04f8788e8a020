// Draws the overlay over the finished picture.
#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/gl/Painter.h"

namespace vx::Gl {

class OverlayPass {
public:
    /// Asks the overlay's source for this frame's triangles, and uploads their textures.
    void Prepare(Painter& painter);
    void Draw(Painter& painter);
    bool HidesScene() const { return mList.HidesScene(); }

private:
    OverlayList mList;
    Mesh mTriangles;
    MaterialPtr mMaterial = Material::Make("Overlay");
};

} // namespace vx::Gl
