/*
 * Draws six planes from a view-projection matrix once, then tests spheres and boxes by their
 * signed distance to each.
 */
#include "engine/render/Frustum.h"

namespace vx {

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        // A visible point has -w <= x <= w, so side 0 is w + x >= 0 and side 1 is w - x >= 0.
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        mPlanes[size_t(side)] = plane / glm::length(Vec3{plane});
    }
}

bool Frustum::Touches(Vec3 centre, float radius) const {
    return std::ranges::all_of(mPlanes, [&](const Vec4& plane) { return glm::dot(plane, Vec4{centre, 1}) >= -radius; });
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec4 centre{box.Centre(), 1};
    const Vec3 half = box.Size() * 0.5f;
    return std::ranges::all_of(
        mPlanes, [&](const Vec4& plane) { return glm::dot(plane, centre) >= -glm::dot(glm::abs(Vec3{plane}), half); });
}

} // namespace vx
