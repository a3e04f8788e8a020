// Lets the camera on its object draw into a texture only while this is enabled.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace vx {

class CameraTextureRemover final : public Component {
public:
    explicit CameraTextureRemover(TexturePtr texture) : mTexture(std::move(texture)) {}

    void OnCreate() override { Switch(false); }
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

private:
    void Switch(bool on) {
        if (Camera* camera = Owner().Get<Camera>()) {
            camera->Target = on ? mTexture : nullptr;
            camera->SetEnabled(on);
        }
    }

    TexturePtr mTexture;
};

} // namespace vx
