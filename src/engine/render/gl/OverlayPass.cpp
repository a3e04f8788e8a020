/*
 * Turns each batch of the overlay into a flat mesh and draws it with one material. Prepare must
 * run before Draw, which reads the list collected there.
 */
#include "engine/render/gl/OverlayPass.h"

namespace vx::Gl {

void OverlayPass::Prepare(Painter& painter) {
    Overlay::Collect(mList);
    for (const OverlayList::Batch& batch : mList.Batches()) {
        if (batch.Picture) {
            painter.Use(batch.Picture);
        }
    }
}

void OverlayPass::Draw(Painter& painter) {
    // Maps pixels to -1 to 1: on a target 800 wide, x = 200 becomes -0.5.
    const Vec2 toScreen = 2.0f / Vec2{painter.TargetSize()};
    for (const OverlayList::Batch& batch : mList.Batches()) {
        MeshData data;
        data.Vertices.reserve(batch.Vertices.size());
        for (const OverlayVertex& vertex : batch.Vertices) {
            data.Indices.push_back(data.AddVertex(
                {.Position = {vertex.Position * toScreen - 1.0f, 0}, .Uv = vertex.Uv, .Colour = vertex.Colour}));
        }
        if (const std::optional<Rect>& clip = batch.Clip) {
            const glm::ivec2 low = glm::round(Vec2{clip->X, clip->Y});
            // The edges are rounded, not the width, so that clips which touch leave no gap.
            const glm::ivec2 high = glm::round(Vec2{clip->X + clip->Width, clip->Y + clip->Height});
            glEnable(GL_SCISSOR_TEST);
            glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
        }
        mTriangles.Set(std::move(data));
        mMaterial->Set("_MainTex", batch.Picture);
        painter.DrawFlat(mTriangles, *mMaterial);
        // Otherwise the next batch without a clip would be cut too.
        glDisable(GL_SCISSOR_TEST);
    }
}

} // namespace vx::Gl
