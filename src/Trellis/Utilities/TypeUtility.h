#pragma once

#include "Engine/Reflection/TypeInfo.h"
#include "Trellis/Fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Trellis {

/// Makes objects, also of a class that is known only at run time.
namespace LambdaActivator {

/// Throws `InvalidOperationError` for a class that is abstract, unregistered or without a default constructor.
inline Ref<Object> CreateInstance(const TypeInfo& type) {
    return type.Create();
}

template <class T, class... Arguments>
Ref<T> CreateInstance(Arguments&&... arguments) {
    return New<T>(std::forward<Arguments>(arguments)...);
}

} // namespace LambdaActivator

/// Lists the program's registered classes. A class's assembly is the namespace of its layer, such as "Quill.Trellis".
namespace TypeUtility {

std::string AssemblyOf(const TypeInfo& type);

/// Throws `ArgumentError` for an empty name.
std::vector<const TypeInfo*> GetLoadableTypes(std::string_view assembly);

/// The classes that can be made and used as a `base`: those of one assembly, or else of all but the engine's.
std::vector<const TypeInfo*> GetLoadableTypesWhereTypeIsAssignableFrom(const std::type_info& base,
                                                                       std::string_view assembly = {});

/// "Quill.Trellis.BaseBehaviour, Quill.Trellis".
std::string GetFullNameWithAssembly(const TypeInfo& type);

} // namespace TypeUtility

} // namespace Quill::Trellis
