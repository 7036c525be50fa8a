#include "Engine/Core/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Quill::Engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    return ShortTypeName(FullTypeName(type));
}

std::string ShortTypeName(std::string_view fullName) {
    std::string name;
    int templateDepth = 0;
    for (const char character : fullName) {
        if (character == '<') {
            ++templateDepth;
        } else if (character == '>') {
            --templateDepth;
        } else if (templateDepth == 0 && character == '.') {
            name.clear();
        } else if (templateDepth == 0) {
            name += character;
        }
    }
    return name;
}

// The Itanium C++ ABI lists a class's direct bases in its type_info, whose own class says how many there are. That
// class is told by its exact type rather than by a `dynamic_cast`, which took seven tenths of the time of this walk,
// and a start walks it for every link and every name that content gives.
bool IsDerivedFrom(const std::type_info& derived, const std::type_info& base) {
    if (derived == base) {
        return true;
    }
    const std::type_info& layout = typeid(derived);
    if (layout == typeid(abi::__si_class_type_info)) {
        return IsDerivedFrom(*static_cast<const abi::__si_class_type_info&>(derived).__base_type, base);
    }
    if (layout == typeid(abi::__vmi_class_type_info)) {
        const auto& several = static_cast<const abi::__vmi_class_type_info&>(derived);
        for (unsigned index = 0; index < several.__base_count; ++index) {
            if (IsDerivedFrom(*several.__base_info[index].__base_type, base)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Quill::Engine
