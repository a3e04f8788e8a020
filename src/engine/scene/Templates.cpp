/*
 * Keeps builder functions in a table by name; Instantiate runs one on a new root that is already
 * in place.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <stdexcept>

namespace vx::Templates {

namespace {
std::map<std::string, Builder, std::less<>> gBuilders;
}

void Add(std::string name, Builder build) { gBuilders[std::move(name)] = std::move(build); }

bool Exists(std::string_view name) { return gBuilders.contains(name); }

Object& Instantiate(std::string_view name, Vec3 position, Quat rotation) {
    const auto found = gBuilders.find(name);
    if (found == gBuilders.end()) {
        throw std::invalid_argument("there is no template named \"" + std::string(name) + '"');
    }
    const BuildScope build;
    Object& root = Object::Create(found->first);
    root.SetLocalPosition(position);
    root.SetLocalRotation(rotation);
    try {
        found->second(root);
    } catch (...) {
        // Runs while the build scope is still open, so a half-built hierarchy is gone before the
        // scope closes.
        root.DestroyNow();
        throw;
    }
    return root;
}

void Clear() { gBuilders.clear(); }

} // namespace vx::Templates
