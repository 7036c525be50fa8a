/*
 * Writes the fields of the held object itself, so the type passed in for writing is ignored. A
 * null graph becomes JSON null, and reading null gives an empty value before any record is
 * created.
 */
#include "Trellis/Serialization/Json/EngineJsonSerializer.h"

#include "Engine/Reflection/Serialization.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::Trellis {

std::string EngineJsonSerializer::SerializeOfType(RecordType, const AnyValue& graph) {
    return (graph.IsNull() ? Json() : WriteFields(*graph.Get<Ref<Object>>())).Dump();
}

AnyValue EngineJsonSerializer::DeserializeOfType(RecordType type, std::string_view json) {
    const Json fields = ReadingText([&] { return Json::Parse(json); });
    if (fields.IsNull()) {
        return {};
    }
    const Ref<Object> record = type.Create();
    ReadingText([&] { ReadFields(fields, *record, UnknownFields::Skip); });
    return record;
}

} // namespace Quill::Trellis
