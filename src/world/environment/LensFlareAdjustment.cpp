#include "world/environment/LensFlareAdjustment.h"

#include "engine/render/Flare.h"
#include "world/MainCamera.h"
#include "world/environment/EnvManager.h"

namespace vx {

void LensFlareAdjustment::OnCreate() {
    // A copy keeps the original's figure, as the flare that it copied may have been dimmed already.
    if (Flare* flare = Owner().Get<Flare>(); flare && !mLensFlare) {
        mLensFlare = flare;
        mInitialBrightness = mLensFlare->Brightness;
    }
}

void LensFlareAdjustment::OnFirstFrame() {
    mCamera = MainCameraObject();
    EnvManager::Instance().Add(*this);
}

void LensFlareAdjustment::AdjustBrightness() {
    if (AdjustmentEnabled() && mLensFlare && mCamera) {
        const float distance = Math::Clamp(glm::distance(Owner().Position(), mCamera->Position()), 3.0f, 1000.0f);
        mLensFlare->Brightness = 2 / std::sqrt(distance) * mInitialBrightness;
    }
}

} // namespace vx
