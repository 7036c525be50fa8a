/*
 * Tells the type held, for an object its most derived class, and words failed casts, where an
 * empty value or destroyed object reads "null" rather than `void`.
 */
#include "Engine/Core/AnyValue.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeNames.h"

namespace Quill::Engine {

const std::type_info& AnyValue::HeldType() const {
    const Object* object = _object.Get();
    return object ? typeid(*object) : _value.type();
}

void AnyValue::ThrowWrongType(const std::type_info& wanted) const {
    const std::string held = IsNull() ? "null" : FullTypeName(HeldType());
    throw InvalidCastError("Cannot cast " + held + " to " + FullTypeName(wanted) + ".");
}

} // namespace Quill::Engine
