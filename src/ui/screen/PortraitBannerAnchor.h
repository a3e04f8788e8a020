// Pushes a widget's top edge below the screen's top cut-out and a banner advertisement.
#pragma once

#include "ui/screen/ScreenFitter.h"

namespace vx {

class PortraitBannerAnchor final : public ScreenFitter {
public:
    int BannerHeightPixels = 0; ///< Takes effect with the next ApplyBannerMargin.

    /// Applies it, and lets every widget follow.
    void SetBannerHeightPixels(int heightPixels);
    void ClearBanner() { SetBannerHeightPixels(0); }
    /// Also runs whenever the anchors are updated.
    void ApplyBannerMargin();
    static void CallUpdateAnchors();

    void OnCreate() override;
};

} // namespace vx
