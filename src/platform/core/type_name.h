#pragma once

#include <string>
#include <typeinfo>

namespace platform {

/// A type's name without namespaces or enclosing classes, in its template arguments too: "Filter<CableComp>".
std::string SimpleTypeName(const std::type_info& type);

}  // namespace platform
