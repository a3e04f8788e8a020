/*
 * Hangs a child with a mesh renderer under a parent, with a mesh that calls `make` and tidies its
 * shape on demand.
 */
#include "toolkit/shapes/Placing.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace vx {

Object& AddShape(Object& parent, std::string name, MaterialPtr material, std::function<Shape()> make,
                 Vec3 localPosition) {
    Object& object = parent.AddChild(std::move(name), localPosition);
    // `make` is kept beyond this call, so it must not refer to the caller's locals.
    object.Add<MeshRenderer>(Mesh::Lazy([make = std::move(make)] { return make().ToMesh(); }), std::move(material));
    return object;
}

} // namespace vx
