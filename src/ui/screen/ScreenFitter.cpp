/*
 * Finds the widget root and converts pixels to its units for the derived components.
 */
#include "ui/screen/ScreenFitter.h"

#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/WidgetRoot.h"

namespace vx {

void ScreenFitter::FindRoot() {
    mUIRoot = Owner().Get<WidgetRoot>();
    if (!mUIRoot && Owner().Parent()) {
        mUIRoot = Owner().Parent()->Get<WidgetRoot>();
    }
    if (!mUIRoot) {
        mUIRoot = Scenes::FindComponent<WidgetRoot>();
    }
}

float ScreenFitter::ToUnits(float pixels) const {
    // FindRoot must have found a root first. An active height of 1280 on 1920 pixels turns 100
    // pixels into 66.67, so 67 units.
    return float(Math::RoundToInt(mUIRoot->ActiveHeight() / float(Screen::Height()) * pixels));
}

} // namespace vx
