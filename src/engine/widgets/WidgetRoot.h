// The top of a tree of widgets: it covers the screen, and decides how many pixels a root unit is.
// Its object stays at the world's origin, so world positions under it are root units from the screen's centre.
#pragma once

#include "engine/widgets/Widget.h"

namespace vx {

class WidgetRoot : public Widget {
public:
    /// Before the game's own updates, so that they see this frame's layout and presses.
    static constexpr int Order = -1000;

    /// The running roots, back to front by depth.
    static std::vector<WidgetRoot*> All();
    /// Fits every running root to the screen, then fires OnAnchorsUpdated.
    static void UpdateAllAnchors();
    /// For components that derive anchor offsets from the screen. Also fires after a resize.
    static Event<>& OnAnchorsUpdated();

    /// The least area that is always in view: 960 by 720, so the root is 720 high from 4:3 upwards.
    int ManualWidth() const { return mManualWidth; }
    int ManualHeight() const { return mManualHeight; }
    void SetManualSize(int width, int height);
    /// Takes the size of the screen. A running root does that by itself.
    void FitToScreen();
    /// The screen's height in root units.
    float ActiveHeight() const;
    float PixelsPerUnit() const;

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    int mManualWidth = 960;
    int mManualHeight = 720;
    glm::ivec2 mFittedScreen{0};
};

} // namespace vx
