// Readable names of C++ types, for object names and error messages.
#pragma once

#include <string>
#include <typeinfo>

namespace vx {

/// The type's name without its namespaces: "GameLoader".
std::string TypeName(const std::type_info& type);

} // namespace vx
