// The six planes round what a camera sees.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace vx {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // Both may say yes for something just outside a corner.
    bool Touches(Vec3 centre, float radius) const;
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> mPlanes; ///< Unit normals, pointing inwards.
};

} // namespace vx
