// The register of the car templates: each car's key, and its twin's.
#pragma once

#include "foundation/Singletons.h"

#include <set>
#include <string>

namespace vx {

class PrefabRefs final : public QIVSingleManager<PrefabRefs> {
public:
    /// The key of the car's twin under the garage's floor.
    static std::string ReflectionKey(const std::string& carKey) { return carKey + "Reflection"; }

    void Init();
    /// A new copy, turned by those Euler angles; null for any other key, or one that has no template.
    Object* LoadItem(const std::string& key, Vec3 position, Vec3 rotation);

    void OnCreate() override { Init(); }

private:
    std::set<std::string> mKeys;
};

} // namespace vx
