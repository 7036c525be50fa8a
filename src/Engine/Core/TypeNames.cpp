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

// The Itanium C++ ABI lists a class's direct bases in its type_info.
bool IsDerivedFrom(const std::type_info& derived, const std::type_info& base) {
    if (derived == base) {
        return true;
    }
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&derived)) {
        return IsDerivedFrom(*single->__base_type, base);
    }
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&derived)) {
        const abi::__base_class_type_info* bases = several->__base_info;
        for (unsigned index = 0; index < several->__base_count; ++index) {
            if (IsDerivedFrom(*bases[index].__base_type, base)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace Quill::Engine
