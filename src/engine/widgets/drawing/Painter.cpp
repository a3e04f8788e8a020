/*
 * Lets each visible widget paint in its own units and turns its facets into faded, clipped screen
 * triangles for the overlay. Paint sets mCurrent before the widget draws, because Snap and Add
 * read the frame, alpha and clip from it. Triangles gather while the texture stays the same, and
 * are flushed when it changes and after each widget.
 */
#include "engine/widgets/drawing/Painter.h"

#include "engine/input/Screen.h"

namespace vx {
namespace {

constexpr float Overhang = 32; // Units by which slants, outlines and italics may leave a widget's rectangle.

/// A power of the square root of two, from a quarter to four.
float CoarseScale(float scale) { return std::exp2(Math::Clamp(std::round(std::log2(scale) * 2) / 2, -2.0f, 2.0f)); }

} // namespace

void Painter::PaintAll(OverlayList& list) {
    Painter painter(list);
    for (const VisibleWidget& visible : VisibleWidgets()) {
        painter.Paint(visible);
    }
}

void Painter::Paint(const VisibleWidget& visible) {
    const ScreenFrame& frame = visible.Frame;
    const Rect own = visible.Shown->LocalRect();
    const Rect reach{own.X - Overhang, own.Y - Overhang, own.Width + 2 * Overhang, own.Height + 2 * Overhang};
    if (IsEmpty(Intersection(frame.Around(reach), visible.Clip))) {
        return;
    }
    const float scale = std::max(glm::length(frame.AxisX), glm::length(frame.AxisY)) / frame.PixelsPerUnit;
    mCurrent = visible;
    // A scale of 1.1 counts as 1, and 1.3 as about 1.41.
    mResolution = frame.PixelsPerUnit * CoarseScale(scale);
    mIsOnGrid = frame.AxisX == Vec2(frame.PixelsPerUnit, 0) && frame.AxisY == Vec2(0, frame.PixelsPerUnit);
    visible.Shown->Paint(*this);
    Flush();
    const bool isUpright = frame.AxisX.y == 0 && frame.AxisY.x == 0;
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    if (visible.Alpha >= 1 && isUpright && visible.InView() == screen && visible.Shown->IsOpaque()) {
        mList.HideScene();
    }
}

Vec2 Painter::Snap(Vec2 local) const {
    const ScreenFrame& frame = mCurrent.Frame;
    // Rounds in screen pixels and converts back. Dividing by PixelsPerUnit is enough because on
    // the grid both axes have just that length.
    return mIsOnGrid ? (glm::floor(frame.ToScreen(local) + 0.5f) - frame.Origin) / frame.PixelsPerUnit : local;
}

void Painter::Add(const TexturePtr& texture, Facet facet) {
    if (texture != mTexture) {
        // Must come before the texture changes, since the waiting triangles are handed over with
        // mTexture.
        Flush();
        mTexture = texture;
    }
    for (OverlayVertex& corner : facet.Corners()) {
        corner.Position = mCurrent.Frame.ToScreen(corner.Position);
        corner.Colour.A *= mCurrent.Alpha;
    }
    // Clipped here and not by the GPU, so that a list does not split the draw calls.
    facet.KeepInside(mCurrent.Clip);
    const std::span<const OverlayVertex> corners = facet.Corners();
    // A convex facet of n corners becomes a fan of n - 2 triangles around its first; one clipped
    // away adds none.
    for (size_t i = 2; i < corners.size(); ++i) {
        mTriangles.insert(mTriangles.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

void Painter::Flush() {
    if (!mTriangles.empty()) {
        mList.AddTriangles(mTexture, mTriangles);
        mTriangles.clear();
    }
}

} // namespace vx
