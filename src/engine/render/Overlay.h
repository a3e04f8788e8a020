// The flat triangles that are drawn over the scene. Pixels from the screen's bottom left corner, y upwards.
#pragma once

#include "engine/render/Texture.h"

#include <span>

namespace vx {

struct OverlayVertex {
    Vec2 Position;
    Vec2 Uv;      ///< (0, 0) is the texture's top left corner.
    Color Colour; ///< Multiplies the texture.
};

/// Shapes appear in the order of adding. One joins an earlier draw call with the same texture and clip whenever
/// nothing added in between overlaps it, so add a whole label or sprite at a time.
class OverlayList {
public:
    struct Batch {
        TexturePtr Picture;
        std::optional<Rect> Clip;
        std::vector<OverlayVertex> Vertices; ///< Three a triangle.
        std::vector<Rect> Covered;
    };

    /// For what is added from now on.
    void SetClip(std::optional<Rect> clip) { mClip = clip; }
    /// Three vertices a triangle, wound either way. A null texture is plain white.
    void AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> vertices);
    /// Four vertices a quad, going round it.
    void AddQuads(const TexturePtr& texture, std::span<const OverlayVertex> vertices);
    /// Shows the part uv of the texture, upright.
    void AddRect(const TexturePtr& texture, Rect where, Color colour = {}, Rect uv = {0, 0, 1, 1});

    /// Says that a shape added so far covers the whole screen, and lets nothing through.
    void HideScene() { mHidesScene = true; }
    /// Then the scene under the overlay need not be drawn.
    bool HidesScene() const { return mHidesScene; }

    void Clear();
    std::span<const Batch> Batches() const { return {mBatches.data(), mUsed}; }

private:
    /// Null when the shape is clipped away.
    Batch* BatchFor(const TexturePtr& texture, std::span<const OverlayVertex> vertices);

    std::vector<Batch> mBatches; ///< Those past mUsed are kept for their memory.
    size_t mUsed = 0;
    std::optional<Rect> mClip;
    bool mHidesScene = false;
};

namespace Overlay {
using Source = std::function<void(OverlayList&)>;

/// The source fills an empty list for every frame that is drawn, and for no other.
void SetSource(Source source);
void Collect(OverlayList& list);
} // namespace Overlay

} // namespace vx
