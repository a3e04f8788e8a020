/*
 * Flattens a tree of objects into a list of parts, depth first, carrying each parent's matrix down
 * to its children.
 */
#include "engine/render/Still.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vx {

// Root's own transform and active flag are not read, so matrix alone places it; children multiply
// their local transforms onto it.
void Still::Add(const Object& root, const Mat4& matrix) {
    for (const Component* component : root.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component);
        if (renderer && renderer->IsEnabled()) {
            Parts.push_back({renderer->GetMesh(), renderer->SharedMaterial(), matrix, renderer->Tint});
        }
    }
    for (const Object* child : root.Children()) {
        if (child->IsActiveSelf()) {
            Add(*child,
                glm::scale(glm::translate(matrix, child->LocalPosition()) * glm::mat4_cast(child->LocalRotation()),
                           child->LocalScale()));
        }
    }
}

} // namespace vx
