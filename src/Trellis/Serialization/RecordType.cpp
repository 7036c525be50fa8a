/*
 * Finds, names and creates record types at run time by the `type_info` that each `RecordType`
 * holds. `Create` depends on the factory that `Of` stored, and throws where there is none.
 */
#include "Trellis/Serialization/RecordType.h"

#include "Engine/Core/Errors.h"
#include "Engine/IO/Bytes.h"
#include "Trellis/Utilities/TypeUtility.h"

namespace Quill::Trellis {

RecordType RecordType::Named(std::string_view qualifiedName) {
    // Only the part before the comma counts. Without a comma `find` gives `npos` and the whole
    // text is taken, so a bare class name works too.
    const std::string_view fullName = qualifiedName.substr(0, qualifiedName.find(','));
    const TypeInfo* type = TypeInfo::TryNamed(fullName);
    return type ? RecordType(type->Info(), nullptr) : RecordType();
}

std::string RecordType::FullName() const {
    // The compiler's names for these two are no reading for anybody.
    if (*_id == typeid(Bytes)) {
        return "Bytes";
    }
    return *_id == typeid(std::string) ? "String" : FullTypeName(*_id);
}

std::string RecordType::QualifiedName() const {
    return TypeUtility::GetFullNameWithAssembly(TypeInfo::For(*_id));
}

Ref<Object> RecordType::Create() const {
    if (!_create) {
        throw InvalidOperationError("A record of type " + FullName() + " cannot be created.");
    }
    return _create();
}

} // namespace Quill::Trellis
