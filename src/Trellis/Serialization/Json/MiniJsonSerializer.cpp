/*
 * Takes one of two routes for a value. An IMiniJsonSerializable converts itself in both
 * directions, while other values go through PlainValueToJson when written and JsonToPlainValue
 * when read. Reading then compares the type it got with the type asked for and does not convert
 * between number types.
 */
#include "Trellis/Serialization/Json/MiniJsonSerializer.h"

#include "Engine/Core/Strings/Strings.h"
#include "Trellis/Serialization/SerializationError.h"

#include <cstdint>

namespace Quill::Trellis {

namespace {

/// The graph as the first of these types that it is, or else as its text form.
template <class Plain, class... Others>
Json PlainValueToJson(const AnyValue& graph) {
    if (graph.Is<Plain>()) {
        return graph.Get<Plain>();
    }
    // Decided at compile time, since the call below would not compile with an empty Others.
    if constexpr (sizeof...(Others) > 0) {
        return PlainValueToJson<Others...>(graph);
    } else {
        return graph.Is<Ref<Object>>() ? graph.Get<Ref<Object>>()->ToString() : FullTypeName(graph.HeldType());
    }
}

AnyValue JsonToPlainValue(const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Bool:
        return value.AsBool();
    case Json::Kind::Integer:
        return value.AsInt64();
    case Json::Kind::Real:
        return value.AsDouble();
    case Json::Kind::String:
        return value.AsString();
    default:
        return value;
    }
}

} // namespace

std::string MiniJsonSerializer::SerializeOfType(RecordType, const AnyValue& graph) {
    if (graph.IsNull()) {
        return Json().Dump();
    }
    // Tried before the plain types, or such an object would be written as its ToString text.
    if (Ref<IMiniJsonSerializable> serializable; graph.TryGet(serializable)) {
        return serializable->ToMiniJsonSerializableObject().Dump();
    }
    return PlainValueToJson<Json, std::string, bool, int, std::int64_t, float, double>(graph).Dump();
}

AnyValue MiniJsonSerializer::DeserializeOfType(RecordType type, std::string_view json) {
    const Json parsed = IsBlank(json) ? Json() : ReadingText([&] { return Json::Parse(json); });
    // Comes before the null check: blank text and null still create a record, which is handed a
    // null Json.
    if (type.Is<IMiniJsonSerializable>()) {
        const Ref<IMiniJsonSerializable> record = type.Create().Cast<IMiniJsonSerializable>();
        record->FromMiniJsonDeserializedObject(parsed);
        return record;
    }
    if (parsed.IsNull()) {
        return {};
    }
    // A caller asking for Json gets the tree as it is; the text 5 would otherwise become an
    // int64_t and fail the check below.
    const AnyValue value = type == RecordType::Of<Json>() ? AnyValue(parsed) : JsonToPlainValue(parsed);
    if (RecordType::OfValue(value) != type) {
        throw InvalidCastError("The JSON text does not hold a " + type.FullName() + ".");
    }
    return value;
}

} // namespace Quill::Trellis
