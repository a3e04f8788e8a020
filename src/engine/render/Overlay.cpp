/*
 * Gathers flat shapes into as few batches as the drawing order allows. Each shape passes through
 * BatchFor, which drops it if it misses the clip, or picks a batch by texture, clip and the areas
 * already covered. Collect empties the list and lets the current source fill it again.
 */
#include "engine/render/Overlay.h"

namespace vx {
namespace {

Rect Around(std::span<const OverlayVertex> vertices) {
    Vec2 low = vertices[0].Position;
    Vec2 high = low;
    for (const OverlayVertex& vertex : vertices) {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict, so rectangles that merely touch do not overlap: x from 0 to 10 and from 10 to 20
    // stay apart.
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

Overlay::Source& CurrentSource() {
    static Overlay::Source source;
    return source;
}

} // namespace

OverlayList::Batch* OverlayList::BatchFor(const TexturePtr& texture, std::span<const OverlayVertex> vertices) {
    if (vertices.empty()) {
        return nullptr;
    }
    const Rect area = Around(vertices);
    if (mClip && !Overlap(area, *mClip)) {
        return nullptr;
    }
    // The earliest batch that will do leaves the most room for later shapes to join theirs.
    Batch* chosen = nullptr;
    // Goes from the newest batch back and stops at the first one that the shape overlaps, since it
    // must be drawn after that. The match is tested before the stop because joining the overlapped
    // batch itself still keeps the order.
    for (size_t i = mUsed; i-- > 0;) {
        Batch& batch = mBatches[i];
        if (batch.Picture == texture && batch.Clip == mClip) {
            chosen = &batch;
        }
        if (std::ranges::any_of(batch.Covered, [&area](const Rect& other) { return Overlap(area, other); })) {
            break;
        }
    }
    if (!chosen) {
        // Takes up a cleared batch if one is left, and never shrinks the vector. Growing may move
        // the batches, so a returned pointer holds only until the next call.
        mBatches.resize(std::max(mBatches.size(), mUsed + 1));
        chosen = &mBatches[mUsed++];
        chosen->Picture = texture;
        chosen->Clip = mClip;
    }
    chosen->Covered.push_back(area);
    return chosen;
}

void OverlayList::AddTriangles(const TexturePtr& texture, std::span<const OverlayVertex> vertices) {
    if (Batch* batch = BatchFor(texture, vertices)) {
        batch->Vertices.insert(batch->Vertices.end(), vertices.begin(), vertices.end());
    }
}

void OverlayList::AddQuads(const TexturePtr& texture, std::span<const OverlayVertex> vertices) {
    Batch* batch = BatchFor(texture, vertices);
    // An incomplete last quad is left out; 8 vertices become 12.
    for (size_t i = 0; batch && i + 3 < vertices.size(); i += 4) {
        for (const size_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) {
            batch->Vertices.push_back(vertices[i + corner]);
        }
    }
}

void OverlayList::AddRect(const TexturePtr& texture, Rect where, Color colour, Rect uv) {
    // Positions go up while uv goes down, hence 1 - up: with the default uv the bottom corners get
    // 1 and the top ones 0.
    const auto corner = [&](float right, float up) {
        return OverlayVertex{{where.X + where.Width * right, where.Y + where.Height * up},
                             {uv.X + uv.Width * right, uv.Y + uv.Height * (1 - up)},
                             colour};
    };
    AddQuads(texture, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void OverlayList::Clear() {
    for (Batch& batch : mBatches) {
        // Lets go of the texture, while the vectors keep their memory for the next filling.
        batch.Picture = nullptr;
        batch.Vertices.clear();
        batch.Covered.clear();
    }
    mUsed = 0;
    mClip.reset();
    mHidesScene = false;
}

void Overlay::SetSource(Source source) { CurrentSource() = std::move(source); }

void Overlay::Collect(OverlayList& list) {
    list.Clear();
    if (CurrentSource()) {
        CurrentSource()(list);
    }
}

} // namespace vx
