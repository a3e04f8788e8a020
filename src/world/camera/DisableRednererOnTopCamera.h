// Hides its object's mesh in the high chase view, which flies 9 m up: for roofs and gantries that would block it.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class MeshRenderer;

class DisableRednererOnTopCamera final : public Component {
public:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Ref<MeshRenderer> mRenderer;
    int mFrame = 0;
};

} // namespace vx
