/*
 * Keeps the interface inside the screen's safe area by enlarging the root and moving the parent's
 * anchors inward by the same margins. OnCreate records the base size and offsets, and
 * RefreshSafeArea works from those whenever OnUpdate sees a changed screen.
 */
#include "ui/screen/IphoneXUI.h"

#include "engine/input/Screen.h"
#include "engine/widgets/WidgetRoot.h"

namespace vx {

IphoneXUI::ScreenState IphoneXUI::ScreenState::Current() {
    return {Screen::Width(), Screen::Height(), Screen::SafeArea()};
}

void IphoneXUI::OnCreate() {
    FindRoot();
    // Without both objects mInitialized stays false, so RefreshSafeArea does nothing either.
    if (!mUIRoot || !ParentAnchor) {
        SetEnabled(false);
        return;
    }
    mBaseManualWidth = mUIRoot->ManualWidth();
    mBaseManualHeight = mUIRoot->ManualHeight();
    mBaseAnchors = {.Left = ParentAnchor->AnchorAt(AnchorSide::eLeft).Offset,
                    .Right = ParentAnchor->AnchorAt(AnchorSide::eRight).Offset,
                    .Bottom = ParentAnchor->AnchorAt(AnchorSide::eBottom).Offset,
                    .Top = ParentAnchor->AnchorAt(AnchorSide::eTop).Offset};
    mInitialized = true;
    RefreshSafeArea();
}

void IphoneXUI::OnUpdate() {
    if (mLastScreen != ScreenState::Current()) {
        RefreshSafeArea();
    }
}

void IphoneXUI::RefreshSafeArea() {
    if (!mInitialized) {
        return;
    }
    // Measured on the base size, so that margins never pile up.
    mUIRoot->SetManualSize(mBaseManualWidth, mBaseManualHeight);
    const Sides margins = CalculateMargins();
    // The area between the margins keeps its base size: 1280 with margins of 60 and 60 becomes
    // 1400. The sum is cut to whole units.
    mUIRoot->SetManualSize(mBaseManualWidth + int(margins.Left + margins.Right),
                           mBaseManualHeight + int(margins.Top + margins.Bottom));
    ParentAnchor->SetAnchorOffset(AnchorSide::eLeft, mBaseAnchors.Left + margins.Left);
    // Right and top offsets shrink while left and bottom grow, since inward is the negative
    // direction there.
    ParentAnchor->SetAnchorOffset(AnchorSide::eRight, mBaseAnchors.Right - margins.Right);
    ParentAnchor->SetAnchorOffset(AnchorSide::eBottom, mBaseAnchors.Bottom + margins.Bottom);
    ParentAnchor->SetAnchorOffset(AnchorSide::eTop, mBaseAnchors.Top - margins.Top);
    // Without this, OnUpdate would refresh again on the next frame.
    CacheScreenState();
    WidgetRoot::UpdateAllAnchors();
}

IphoneXUI::Sides IphoneXUI::CalculateMargins() const {
    const auto [width, height, safe] = ScreenState::Current();
    // On a 2400 wide screen with a safe area at x 100 and 2200 wide, the right margin is 2400 -
    // 2300 = 100 before conversion.
    return {.Left = ToUnits(safe.X),
            .Right = ToUnits(float(width) - (safe.Width + safe.X)),
            .Bottom = ToUnits(safe.Y),
            .Top = ToUnits(float(height) - (safe.Height + safe.Y))};
}

} // namespace vx
