// What is on the screen now, in drawing order: the one walk of the trees that drawing and hit testing share.
#pragma once

#include "engine/widgets/Widget.h"

namespace vx {

/// Maps a widget's own space to screen space.
struct ScreenFrame {
    ScreenFrame() = default;
    ScreenFrame(const WidgetRoot& root, const Widget& widget);

    Vec2 ToScreen(Vec2 local) const { return Origin + AxisX * local.x + AxisY * local.y; }
    /// The upright rectangle around a local one.
    Rect Around(Rect local) const;
    /// False whenever the widget is scaled to nothing.
    bool Contains(Rect local, Vec2 screenPoint) const;

    Vec2 Origin{0};
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    float PixelsPerUnit = 1; ///< Of the root.
};

struct VisibleWidget {
    Widget* Shown;
    ScreenFrame Frame;
    Rect Clip;   ///< In screen space; at most the screen.
    float Alpha; ///< With that of its ancestors.
    int Depth;

    /// The part of its rectangle that the clip leaves, in screen space.
    Rect InView() const;
};

/// The common part; empty ones have no width or no height.
Rect Intersection(Rect a, Rect b);
inline bool IsEmpty(Rect rect) { return !(rect.Width > 0 && rect.Height > 0); }

/// Every active widget that is not wholly transparent, back to front. The pointers hold until the game runs again.
std::vector<VisibleWidget> VisibleWidgets();

} // namespace vx
