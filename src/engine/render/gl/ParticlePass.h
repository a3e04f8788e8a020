// Turns the running emitters' particles into quads that face a view: one mesh for each material.
#pragma once

#include "engine/render/gl/View.h"
#include "engine/scene/Layers.h"

#include <deque>

namespace vx::Gl {

class ParticlePass {
public:
    /// The items hold until the next call.
    void AddTo(View& view, LayerMask layers);

private:
    std::deque<Mesh> mMeshes;
};

} // namespace vx::Gl
