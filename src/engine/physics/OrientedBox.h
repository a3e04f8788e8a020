// The exact tests on a box in the world.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace vx {

struct OrientedBox {
    struct Entry {
        float Distance;
        Vec3 Normal;
    };

    Vec3 Centre{0};
    Vec3 HalfSize{0};
    Mat3 Axes{1};

    Bounds Enclosure() const;
    /// Where a ray of unit direction enters; none when it misses, falls short or starts inside.
    std::optional<Entry> Enter(const Ray& ray, float maxDistance) const;
    bool Overlaps(const OrientedBox& other) const;

private:
    /// Half the box's width along a direction.
    float Reach(Vec3 direction) const;
};

} // namespace vx
