/*
 * Registers each road stretch under its box collider, so that the collider alone leads back to its
 * cube map. A stretch without a box cannot be found.
 */
#include "world/environment/RoadCubeMapInfo.h"

#include "world/ColliderTable.h"
#include "world/environment/TimeOfDayManager.h"

namespace vx {
namespace {

ColliderTable<RoadCubeMapInfo> CubeMapsDictionary;

} // namespace

void RoadCubeMapInfo::OnCreate() {
    if (const BoxCollider* collider = Owner().Get<BoxCollider>()) {
        CubeMapsDictionary.Add(*collider, *this);
    }
}

RoadCubeMapInfo* RoadCubeMapInfo::ByCollider(const BoxCollider* collider) { return CubeMapsDictionary.Find(collider); }

const std::shared_ptr<Texture>& RoadCubeMapInfo::GetCube() const {
    constexpr int SecondMorning = 1;
    // Index 1 is the morning's second variant; any other index, or a missing Cube2, gives Cube.
    return Cube2 && TimeOfDayManager::Instance().GetIndex() == SecondMorning ? Cube2 : Cube;
}

} // namespace vx
