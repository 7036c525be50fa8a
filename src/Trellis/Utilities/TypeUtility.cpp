/*
 * Selects registered classes by their assembly, which `AssemblyOf` cuts out of the full name.
 */
#include "Trellis/Utilities/TypeUtility.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"

namespace Quill::Trellis::TypeUtility {

std::string AssemblyOf(const TypeInfo& type) {
    const std::string& name = type.FullName();
    // Cuts before the second dot, so "Quill.Trellis.BaseBehaviour" gives "Quill.Trellis". A name
    // with fewer than two dots comes back whole; without any dot, `npos + 1` wraps to 0 and the
    // outer search finds nothing either.
    return name.substr(0, name.find('.', name.find('.') + 1));
}

std::vector<const TypeInfo*> GetLoadableTypes(std::string_view assembly) {
    if (assembly.empty()) {
        throw ArgumentError("The argument \"assembly\" must not be empty.");
    }
    return Where(TypeInfo::DerivedFrom(typeid(Object)),
                 [assembly](const TypeInfo* type) { return AssemblyOf(*type) == assembly; });
}

std::vector<const TypeInfo*> GetLoadableTypesWhereTypeIsAssignableFrom(const std::type_info& base,
                                                                       std::string_view assembly) {
    return Where(TypeInfo::DerivedFrom(base), [assembly](const TypeInfo* type) {
        const std::string own = AssemblyOf(*type);
        // The match is exact, so "Quill" does not select "Quill.Trellis". An empty assembly is a
        // wildcard here, though `GetLoadableTypes` rejects it.
        return type->CanCreate() && (assembly.empty() ? own != "Quill.Engine" : own == assembly);
    });
}

std::string GetFullNameWithAssembly(const TypeInfo& type) {
    return type.FullName() + ", " + AssemblyOf(type);
}

} // namespace Quill::Trellis::TypeUtility
