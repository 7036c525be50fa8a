#pragma once

#include "Engine/Core/Json.h"
#include "Trellis/Serialization/StringSerializer.h"

namespace Quill::Trellis {

/// A type that converts itself to and from plain JSON values.
class IMiniJsonSerializable : public virtual Object {
public:
    virtual Json ToMiniJsonSerializableObject() const = 0;
    virtual void FromMiniJsonDeserializedObject(const Json& miniJsonDeserializedObject) = 0;
};

/// JSON text of plain values: a `Json` tree, a string, a bool, a number, or an `IMiniJsonSerializable`.
///
/// Any other object is written as its text form. A whole number reads as an `int64_t` and any other as a `double`;
/// asking for another type than the text holds is an `InvalidCastError`. Blank text reads as no value.
class MiniJsonSerializer final : public JsonSerializer {
public:
    std::string SerializeOfType(RecordType type, const AnyValue& graph) override;
    AnyValue DeserializeOfType(RecordType type, std::string_view json) override;
};

} // namespace Quill::Trellis
