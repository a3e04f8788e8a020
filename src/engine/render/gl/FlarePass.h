// Draws the running flares over a finished scene, whose depths hide them.
#pragma once

#include "engine/render/gl/Painter.h"
#include "engine/scene/Layers.h"

namespace vx {
class Flare;
}

namespace vx::Gl {

class FlarePass {
public:
    void Draw(Painter& painter, const View& view, LayerMask layers);

private:
    /// 0 to 1: how clear the sky has lately been at that point of the screen.
    float SunVisibility(Painter& painter, Vec2 centre);
    void DrawQuads(Painter& painter, MeshData quads, const TexturePtr& atlas);

    Mesh mQuads;
    MaterialPtr mMaterial = Material::Make("Flare");
    QueryName mSunQuery;
    int64_t mSunQueryFrame = -2;
    float mSunVisibility = 0;
};

} // namespace vx::Gl
