/*
 * Sorts the renderers below an object by material, bakes each group into one mesh and hands it to
 * a prepared child. Merge does this once and switches the source renderers off; MeshCombiner then
 * destroys the objects it returns. Groups and MergedObjects are paired by order alone, so the
 * order of the renderers in the hierarchy decides which child gets which material.
 */
#include "world/scenery/MeshCombiner.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "foundation/QIVUtils.h"

#include <unordered_map>

namespace vx {
namespace {

/// More member objects than these are outside what a combiner is made for: the rest stay, with their renderers off.
constexpr size_t MaxRemovedObjects = 200;

struct Group {
    std::vector<MaterialPtr> Materials;
    std::vector<MeshRenderer*> Members;
};

/// In the order in which the lists first appear. Each renderer of ours draws one material, so each list has one.
std::vector<Group> GroupByMaterials(const Object& root) {
    std::vector<Group> groups;
    std::unordered_map<std::vector<MaterialPtr>, size_t, MeshCombiner2::MyEqualityComparer,
                       MeshCombiner2::MyEqualityComparer>
        places;
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->SharedMaterial() || !renderer->GetMesh()) {
            continue;
        }
        std::vector<MaterialPtr> materials{renderer->SharedMaterial()};
        // groups.size() is the place that a new group is about to take; for a known list,
        // try_emplace keeps the old one.
        const auto [place, isNew] = places.try_emplace(materials, groups.size());
        if (isNew) {
            groups.push_back({std::move(materials), {}});
        }
        groups[place->second].Members.push_back(renderer);
    }
    return groups;
}

void MergeInto(Object& target, const Group& group) {
    // Going through world space into the target's own keeps every part where it stood.
    const Mat4 toTarget = glm::inverse(target.WorldMatrix());
    std::vector<Mesh::Part> parts;
    for (const MeshRenderer* member : group.Members) {
        parts.push_back({member->GetMesh(), toTarget * member->Owner().WorldMatrix()});
    }
    target.Add<MeshRenderer>(Mesh::Merged(std::move(parts)), group.Materials.front());
}

} // namespace

std::vector<Ref<Object>> MeshCombiner2::Merge() {
    std::vector<Ref<Object>> taken;
    if (!std::exchange(Enabled, false)) {
        return taken;
    }
    for (size_t i = 0; const Group& group : GroupByMaterials(Owner())) {
        Object* target = i < MergedObjects.size() ? MergedObjects[i++].Get() : nullptr;
        for (MeshRenderer* member : group.Members) {
            member->SetEnabled(false);
            // The limit runs over all groups together: of 250 members with targets, 200 are
            // returned and 50 are not.
            if (target && taken.size() < MaxRemovedObjects) {
                taken.emplace_back(member->Owner());
            }
        }
        if (!target) {
            QIVUtils::Log("Meshcombiner error merged objects is null in " + Owner().Name());
            continue;
        }
        MergeInto(*target, group);
        // Must follow MergeInto, whose inverse of the target's matrix would otherwise cancel the
        // flip.
        if (CorrectScales) {
            target->SetLocalScale(target->LocalScale() * Vec3{-1, -1, 1});
        }
    }
    return taken;
}

size_t MeshCombiner2::MyEqualityComparer::operator()(const std::vector<MaterialPtr>& materials) const {
    // Multiplying before each addition makes the order count, in keeping with the equality below.
    size_t hash = 17;
    for (const MaterialPtr& material : materials) {
        hash = hash * 23 + std::hash<MaterialPtr>{}(material);
    }
    return hash;
}

bool MeshCombiner2::MyEqualityComparer::operator()(const std::vector<MaterialPtr>& a,
                                                   const std::vector<MaterialPtr>& b) const {
    return a == b;
}

// The last taken goes first.
void MeshCombiner::OnCreate() {
    const std::vector<Ref<Object>> taken = Merge();
    for (auto member = taken.rbegin(); member != taken.rend(); ++member) {
        (*member)->Destroy();
    }
}

} // namespace vx
