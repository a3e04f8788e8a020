// A lamp or flare whose brightness follows its distance from the camera.
#pragma once

namespace vx {

/// An implementer turns adjusting on while it is enabled, and does nothing in AdjustBrightness otherwise.
class ILensFlareAdjust {
public:
    virtual ~ILensFlareAdjust() = default;

    /// Called by the EnvManager after every frame.
    virtual void AdjustBrightness() = 0;
    bool AdjustmentEnabled() const { return mAdjustmentEnabled; }
    void SetAdjustmentEnabled(bool enabled) { mAdjustmentEnabled = enabled; }

private:
    bool mAdjustmentEnabled = false;
};

} // namespace vx
