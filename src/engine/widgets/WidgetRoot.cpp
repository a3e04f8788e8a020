/*
 * Fits the running roots to the screen and converts between pixels and root units, with the
 * world's origin at the middle of the screen. ActiveHeight sets the scale from which the root's
 * size and both conversions follow. Each update first refits after a change of screen size and
 * then routes the pointer, so presses meet the new layout.
 */
#include "engine/widgets/WidgetRoot.h"

#include "engine/input/Screen.h"
#include "engine/widgets/drawing/Painter.h"
#include "engine/widgets/pointer/PointerRouter.h"

#include <algorithm>

namespace vx {
namespace {

std::vector<WidgetRoot*> sRunning;

Vec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

} // namespace

std::vector<WidgetRoot*> WidgetRoot::All() {
    std::vector<WidgetRoot*> roots = sRunning;
    // The id settles equal depths, so the order does not depend on which root was enabled first.
    std::ranges::sort(roots, {}, [](const WidgetRoot* root) { return std::pair(root->Depth(), root->Id()); });
    return roots;
}

void WidgetRoot::UpdateAllAnchors() {
    for (WidgetRoot* root : All()) {
        root->FitToScreen();
    }
    OnAnchorsUpdated().Fire();
}

Event<>& WidgetRoot::OnAnchorsUpdated() {
    static Event<> event;
    return event;
}

void WidgetRoot::SetManualSize(int width, int height) {
    mManualWidth = std::max(width, 1);
    mManualHeight = std::max(height, 1);
    FitToScreen();
}

void WidgetRoot::FitToScreen() {
    mFittedScreen = ScreenSize();
    SetSize(ScreenSize() * ActiveHeight() / ScreenSize().y);
}

float WidgetRoot::ActiveHeight() const {
    // A screen of 600 by 900 needs 960 * 900 / 600 = 1440 units of height to keep 960 in view
    // across.
    return std::max(float(mManualHeight), float(mManualWidth) * ScreenSize().y / ScreenSize().x);
}

float WidgetRoot::PixelsPerUnit() const { return ScreenSize().y / ActiveHeight(); }

Vec2 WidgetRoot::ScreenToWorld(Vec2 screenPoint) const { return (screenPoint - ScreenSize() * 0.5f) / PixelsPerUnit(); }

Vec2 WidgetRoot::WorldToScreen(Vec2 worldPoint) const { return worldPoint * PixelsPerUnit() + ScreenSize() * 0.5f; }

void WidgetRoot::OnCreate() { Overlay::SetSource(Painter::PaintAll); }

void WidgetRoot::OnEnable() {
    sRunning.push_back(this);
    FitToScreen();
}

void WidgetRoot::OnDisable() { std::erase(sRunning, this); }

void WidgetRoot::OnUpdate() {
    // The first root to notice refits them all, so the other running roots find their sizes
    // matching and the event fires once.
    if (mFittedScreen != glm::ivec2(ScreenSize())) {
        UpdateAllAnchors();
    }
    PointerRouter::Instance().RouteFrame();
}

} // namespace vx
