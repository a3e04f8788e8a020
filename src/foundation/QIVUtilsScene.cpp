/*
 * Casts groups of rays, makes, copies and removes objects, and takes matrices apart. The two
 * nearest-hit casts share one loop and differ in where a ray's length comes from, while the third
 * keeps a hit for each ray. Placing an object by a matrix takes the scale out before it asks for
 * the rotation.
 */
#include "foundation/QIVUtils.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"

namespace vx::QIVUtils {

namespace {

template <class LengthOf>
int CastForNearest(std::span<const Ray> rays, RayHit& nearest, LayerMask layers, LengthOf lengthOf) {
    nearest = {.Distance = -1};
    int nearestRay = -1;
    for (size_t i = 0; i < rays.size(); ++i) {
        const RayHit hit = Physics::Raycast(rays[i].Origin, rays[i].Direction, lengthOf(i), layers);
        // The distance of -1 lets the first hit in. Later ones must be strictly nearer, so hits at
        // 5, 3 and 3 give index 1.
        if (hit && (nearest.Distance <= 0 || hit.Distance < nearest.Distance)) {
            nearest = hit;
            nearestRay = int(i);
        }
    }
    return nearestRay;
}

} // namespace

int RaycastMulti(std::span<const Ray> rays, RayHit& nearest, std::span<const float> maxDistances, LayerMask layers) {
    // Indexed by ray without a check, so there must be at least as many distances as rays.
    return CastForNearest(rays, nearest, layers, [maxDistances](size_t ray) { return maxDistances[ray]; });
}

bool RaycastMulti(std::span<const Ray> rays, RayHit& nearest, float maxDistance, LayerMask layers) {
    CastForNearest(rays, nearest, layers, [maxDistance](size_t) { return maxDistance; });
    return nearest.Distance > 0;
}

bool RaycastMulti(std::span<const Ray> rays, std::span<RayHit> hits, float maxDistance, LayerMask layers) {
    bool anyHit = false;
    for (size_t i = 0; i < rays.size(); ++i) {
        // Needs room for one hit per ray. A miss is stored too, so old contents do not linger.
        hits[i] = Physics::Raycast(rays[i].Origin, rays[i].Direction, maxDistance, layers);
        anyHit = anyHit || bool(hits[i]);
    }
    return anyHit;
}

Object* LoadItem(std::string_view resourceName, Vec3 position, Vec3 eulerRotation) {
    if (!Templates::Exists(resourceName)) {
        return nullptr;
    }
    Object& item = Templates::Instantiate(resourceName, position, Math::FromEuler(eulerRotation));
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    item.SetName(std::string(resourceName.substr(resourceName.rfind('/') + 1)));
    return &item;
}

Object* DuplicateItem(const Object* source, Vec3 position, Vec3 eulerRotation) {
    if (!source) {
        return nullptr;
    }
    // Lives until the return, and so spans the cloning and both placements.
    const BuildScope placedBeforeItsHooksRun;
    Object& copy = source->Clone();
    copy.SetPosition(position);
    copy.SetEuler(eulerRotation);
    return &copy;
}

void DeleteItem(Object* item) {
    if (item) {
        item->DestroyNow();
    }
}

void SetLayerRecursively(Object* object, int layer) {
    if (object) {
        object->SetLayerRecursively(layer);
    }
}

Vec3 GetPosition(const Mat4& matrix) { return matrix[3]; }

Quat GetRotation(const Mat4& matrix) { return glm::quat_cast(matrix); }

Vec3 GetScale(const Mat4& matrix) {
    // Lengths lose the sign, so the determinant supplies it, and x carries it whichever axis was
    // mirrored. Columns (1,0,0), (0,-2,0), (0,0,3) have determinant -6 and give (-1, 2, 3).
    const float mirror = glm::determinant(Mat3(matrix)) < 0 ? -1.0f : 1.0f;
    return {mirror * glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

void FromMatrix4x4(Object& object, const Mat4& matrix) {
    const Vec3 scale = GetScale(matrix);
    Mat4 unscaled(1);
    for (int axis = 0; axis < 3; ++axis) {
        // A flattened axis keeps the identity's column instead of dividing by zero.
        if (scale[axis] != 0) {
            unscaled[axis] = matrix[axis] / scale[axis];
        }
    }
    object.SetLocalScale(scale);
    object.SetRotation(GetRotation(unscaled));
    object.SetPosition(GetPosition(matrix));
}

} // namespace vx::QIVUtils
