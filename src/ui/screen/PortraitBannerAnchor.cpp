/*
 * Turns the height of the top cut-out and the banner into a negative top offset. The subscription
 * made in OnCreate repeats this when the anchors are updated.
 */
#include "ui/screen/PortraitBannerAnchor.h"

#include "engine/input/Screen.h"
#include "engine/widgets/WidgetRoot.h"

namespace vx {

void PortraitBannerAnchor::OnCreate() {
    FindRoot();
    WidgetRoot::OnAnchorsUpdated().Subscribe(this, &PortraitBannerAnchor::ApplyBannerMargin);
}

void PortraitBannerAnchor::SetBannerHeightPixels(int heightPixels) {
    BannerHeightPixels = heightPixels;
    ApplyBannerMargin();
    CallUpdateAnchors();
}

void PortraitBannerAnchor::ApplyBannerMargin() {
    if (!ParentAnchor || !mUIRoot) {
        return;
    }
    const Rect safe = Screen::SafeArea();
    // With a screen height of 2400, a safe Y of 100 and a safe height of 2200, 100 pixels remain
    // above the safe area.
    const float inset = std::max(float(Screen::Height()) - (safe.Height + safe.Y), 0.0f);
    ParentAnchor->SetAnchorOffset(AnchorSide::eTop, -ToUnits(inset + float(std::max(BannerHeightPixels, 0))));
}

void PortraitBannerAnchor::CallUpdateAnchors() { WidgetRoot::UpdateAllAnchors(); }

} // namespace vx
