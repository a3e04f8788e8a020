// Markers for the places from which reflections are captured while a scene is authored. In the game they do nothing.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// Takes its object, and the markers below it, out of the running scene.
class Cubemapper final : public Component {
public:
    void OnFirstFrame() override;
};

class CubemapNodeContainer final : public Component {};

class CubemapNode final : public Component {};

} // namespace vx
