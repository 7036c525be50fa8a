#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Quill::Engine {

/// The class's name with its namespaces, as messages print it: "Quill.FW2.ComboBadge".
std::string FullTypeName(const std::type_info& type);

/// The class's own name, without namespaces, enclosing classes or template arguments: "ComboBadge".
std::string ShortTypeName(const std::type_info& type);
/// The same, from a name that `FullTypeName` gave.
std::string ShortTypeName(std::string_view fullName);

/// Whether `derived` is `base` or inherits from it. Works for any class or interface, registered or not.
bool IsDerivedFrom(const std::type_info& derived, const std::type_info& base);

} // namespace Quill::Engine
