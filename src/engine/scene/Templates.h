// Object templates: functions that build a hierarchy, kept by name or asset address (the two share one table).
#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <string>
#include <string_view>

namespace vx::Templates {

/// Fills a new root, which is already named after the template and in place.
using Builder = std::function<void(Object& root)>;

/// Adds a template, or replaces the one of that name.
void Add(std::string name, Builder build);
bool Exists(std::string_view name);
/// Builds the template whole, then runs its hooks. Throws for an unknown name; a builder that throws leaves nothing.
Object& Instantiate(std::string_view name, Vec3 position = Vec3{0}, Quat rotation = NoRotation);

void Clear();

} // namespace vx::Templates
