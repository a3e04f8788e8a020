// Keeps a flare at a fixed offset from the camera, so that it seems to be as far away as the sky.
#pragma once

#include "engine/scene/Object.h"
#include "foundation/config/Game.h"

namespace vx {

class SunLensFlareMotion final : public Component {
public:
    /// After the camera has moved.
    static constexpr int Order = 150;

    Ref<Object> PlayCamera;
    Vec3 Offset{0};

    void OnAfterFrame() override {
        if (!Config::Game::ExternalPause) {
            Owner().SetPosition(PlayCamera->Position() + Offset);
            Owner().SetRotation(NoRotation);
        }
    }
};

} // namespace vx
