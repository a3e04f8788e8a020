// Dims the flare on its object with its distance from the camera: for street lamps and the like.
#pragma once

#include "engine/scene/Component.h"
#include "world/environment/ILensFlareAdjust.h"

namespace vx {

class Flare;

/// The flare has its authored brightness at 4 m.
class LensFlareAdjustment final : public Component, public ILensFlareAdjust {
public:
    void AdjustBrightness() override;

    void OnCreate() override;
    void OnEnable() override { SetAdjustmentEnabled(true); }
    void OnFirstFrame() override;
    void OnDisable() override { SetAdjustmentEnabled(false); }

private:
    Ref<Flare> mLensFlare;
    Ref<Object> mCamera;
    float mInitialBrightness = 1;
};

} // namespace vx
