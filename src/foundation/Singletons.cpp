#include "foundation/Singletons.h"

#include "engine/Engine.h"
#include "engine/scene/Templates.h"

namespace vx {

void AtEndOfRun(std::function<void()> action) { Engine::AtShutdown(std::move(action)); }

Object& InstantiateTemplateOf(const std::type_info& type) { return Templates::Instantiate(TypeName(type)); }

} // namespace vx
