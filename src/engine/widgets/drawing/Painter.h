// Takes what a widget draws in its own space to the overlay: placed, faded and clipped.
#pragma once

#include "engine/widgets/VisibleWidgets.h"
#include "engine/widgets/drawing/Facet.h"

namespace vx {

class Painter {
public:
    /// Draws every visible widget.
    static void PaintAll(OverlayList& list);

    /// How many pixels a unit should have in a picture made for this widget. It follows the object's scale only in
    /// coarse steps, so that an animation does not draw its glyphs anew in every frame.
    float Resolution() const { return mResolution; }
    /// Whether the widget is upright and unscaled, so that a picture's pixels can meet the screen's.
    bool IsOnGrid() const { return mIsOnGrid; }
    /// The nearest local point that is a pixel's corner; off the grid, the point itself.
    Vec2 Snap(Vec2 local) const;

    void Add(const TexturePtr& texture, Facet facet);

private:
    explicit Painter(OverlayList& list) : mList(list) {}

    void Paint(const VisibleWidget& visible);
    void Flush();

    OverlayList& mList;
    VisibleWidget mCurrent{};
    float mResolution = 1;
    bool mIsOnGrid = true;
    TexturePtr mTexture;
    std::vector<OverlayVertex> mTriangles;
};

} // namespace vx
