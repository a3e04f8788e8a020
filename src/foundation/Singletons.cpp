/*
 * Instantiates the template whose name is the type's own name.
 */
#include "foundation/Singletons.h"

#include "engine/scene/Templates.h"

namespace vx {

Object& InstantiateTemplateOf(const std::type_info& type) { return Templates::Instantiate(TypeName(type)); }

} // namespace vx
