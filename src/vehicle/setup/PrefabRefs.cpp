/*
 * Lets only registered cars and their reflection twins be loaded.
 */
#include "vehicle/setup/PrefabRefs.h"

#include "foundation/QIVUtils.h"
#include "player/GameScenario.h"

namespace vx {

void PrefabRefs::Init() {
    for (const std::string& key : GameScenario::Instance().GetVehicleList()) {
        // A set ignores repeats, so running Init again adds no key twice.
        mKeys.insert(key);
        mKeys.insert(ReflectionKey(key));
    }
}

Object* PrefabRefs::LoadItem(const std::string& key, Vec3 position, Vec3 rotation) {
    // Covers a call that comes before OnCreate.
    if (mKeys.empty()) {
        Init();
    }
    return mKeys.contains(key) ? QIVUtils::LoadItem(key, position, rotation) : nullptr;
}

} // namespace vx
