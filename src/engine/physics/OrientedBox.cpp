/*
 * Answers how far a rotated box extends, where a ray enters it and whether it overlaps another.
 * All of it rests on Axes being orthonormal, because multiplying a vector by the matrix from the
 * left then turns it into the box's own space.
 */
#include "engine/physics/OrientedBox.h"

namespace vx {

Bounds OrientedBox::Enclosure() const {
    const Vec3 reach = glm::abs(Axes[0]) * HalfSize.x + glm::abs(Axes[1]) * HalfSize.y + glm::abs(Axes[2]) * HalfSize.z;
    return {Centre - reach, Centre + reach};
}

// Clips the ray against the three pairs of faces and keeps the latest entry and the earliest exit.
// For a half size of 1, an origin at x = -5 and a direction of +x, it enters at 4 and would leave
// at 6. From inside, every entry lies behind the origin, so enter stays negative.
std::optional<OrientedBox::Entry> OrientedBox::Enter(const Ray& ray, float maxDistance) const {
    const Vec3 origin = (ray.Origin - Centre) * Axes;
    const Vec3 direction = ray.Direction * Axes;
    float enter = -1;
    float leave = maxDistance;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them: it misses if it runs outside them, and
        // otherwise they set no limit.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > HalfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float side = std::copysign(HalfSize[axis], direction[axis]);
        const float near = (-side - origin[axis]) / direction[axis];
        if (near > enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, (side - origin[axis]) / direction[axis]);
    }
    if (enter < 0 || enter > leave) {
        return std::nullopt;
    }
    return Entry{enter, Axes[face] * -Math::Sign(direction[face])};
}

// Two boxes are apart exactly when a face normal of either, or a cross product of two of their edges, separates them.
bool OrientedBox::Overlaps(const OrientedBox& other) const {
    // Parallel edges have a cross product near zero, which says nothing and is skipped. Other
    // directions need no normalizing, as both sides of the comparison grow with their length.
    // Boxes that merely touch are not separated.
    const auto separates = [&](Vec3 direction) {
        return glm::dot(direction, direction) > 1e-8f &&
               std::abs(glm::dot(other.Centre - Centre, direction)) > Reach(direction) + other.Reach(direction);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(Axes[i]) || separates(other.Axes[i])) {
            return false;
        }
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(Axes[i], other.Axes[j]))) {
                return false;
            }
        }
    }
    return true;
}

float OrientedBox::Reach(Vec3 direction) const { return glm::dot(glm::abs(direction * Axes), HalfSize); }

} // namespace vx
