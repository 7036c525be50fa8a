#include "Trellis/Serialization/RecordType.h"

#include "Engine/Core/Errors.h"
#include "Engine/IO/Bytes.h"

namespace Quill::Trellis {

std::string RecordType::FullName() const {
    // The compiler's names for these two are no reading for anybody.
    if (*_id == typeid(Bytes)) {
        return "Bytes";
    }
    return *_id == typeid(std::string) ? "String" : FullTypeName(*_id);
}

Ref<Object> RecordType::Create() const {
    if (!_create) {
        throw InvalidOperationError("A record of type " + FullName() + " cannot be created.");
    }
    return _create();
}

} // namespace Quill::Trellis
