// Joins the meshes below its object into one for each list of materials when it is created, to save draw calls.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vx {

/// The joined objects stay, with their renderers off.
class MeshCombiner2 : public Component {
public:
    /// Two lists of materials are one when they hold the same materials in the same order.
    struct MyEqualityComparer {
        size_t operator()(const std::vector<MaterialPtr>& materials) const;
        bool operator()(const std::vector<MaterialPtr>& a, const std::vector<MaterialPtr>& b) const;
    };

    /// Cleared by the merge, so that a copy does not merge again.
    bool Enabled = true;
    /// Flips the merged objects in x and y.
    bool CorrectScales = false;
    /// An empty child for each list of materials, in the order in which the lists first appear.
    std::vector<Ref<Object>> MergedObjects;

    void OnCreate() override { Merge(); }

protected:
    /// Returns the objects whose meshes it has taken.
    std::vector<Ref<Object>> Merge();
};

/// The joined objects are destroyed.
class MeshCombiner final : public MeshCombiner2 {
public:
    void OnCreate() override;
};

} // namespace vx
