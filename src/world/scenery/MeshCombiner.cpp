#include "world/scenery/MeshCombiner.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "foundation/QIVUtils.h"

#include <algorithm>

namespace vx {
namespace {

struct Group {
    MaterialPtr Shared;
    std::vector<MeshRenderer*> Members;
};

std::vector<Group> GroupByMaterial(const Object& root) {
    std::vector<Group> groups;
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->SharedMaterial() || !renderer->GetMesh()) {
            continue;
        }
        auto group = std::ranges::find(groups, renderer->SharedMaterial(), &Group::Shared);
        if (group == groups.end()) {
            group = groups.insert(group, {renderer->SharedMaterial(), {}});
        }
        group->Members.push_back(renderer);
    }
    return groups;
}

void MergeInto(Object& target, const Group& group) {
    const Mat4 toTarget = glm::inverse(target.WorldMatrix());
    std::vector<Mesh::Part> parts;
    for (const MeshRenderer* member : group.Members) {
        parts.push_back({member->GetMesh(), toTarget * member->Owner().WorldMatrix()});
    }
    target.Add<MeshRenderer>(Mesh::Merged(std::move(parts)), group.Shared);
}

} // namespace

std::vector<Ref<Object>> MeshCombiner2::Merge() {
    std::vector<Ref<Object>> taken;
    if (!std::exchange(Enabled, false)) {
        return taken;
    }
    for (size_t i = 0; const Group& group : GroupByMaterial(Owner())) {
        Object* target = i < MergedObjects.size() ? MergedObjects[i++].Get() : nullptr;
        for (MeshRenderer* member : group.Members) {
            member->SetEnabled(false);
            if (target) {
                taken.emplace_back(member->Owner());
            }
        }
        if (!target) {
            QIVUtils::Log("Meshcombiner error merged objects is null in " + Owner().Name());
            continue;
        }
        MergeInto(*target, group);
        if (CorrectScales) {
            target->SetLocalScale(target->LocalScale() * Vec3{-1, -1, 1});
        }
    }
    return taken;
}

void MeshCombiner::OnCreate() {
    for (const Ref<Object>& member : Merge()) {
        member->Destroy();
    }
}

} // namespace vx
