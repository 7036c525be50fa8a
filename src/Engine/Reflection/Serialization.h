#pragma once

#include "Engine/Reflection/ContentReader.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::Engine {

/// The member of a JSON object that names its class.
inline constexpr std::string_view TypeKey = "$type";

Json WriteFields(const TypeInfo& type, const void* instance);
Json WriteFields(const Object& object);

/// The object's fields, led by its "$type".
Json WriteWithType(const Object& object);

/// Overwrites the fields of `object` that `json` names. Throws `FormatError` with every problem found.
void ReadFields(const Json& json, Object& object, UnknownFields unknownFields = UnknownFields::Report);

/// The JSON form of any type that a field can have.
template <Reflectable T>
Json WriteJson(const T& value) {
    return CodecFor<T>::Get().Write(&value);
}

/// Reads any type that a field can have, such as `Ref<IEvaluator>`. Throws `FormatError` with every problem found.
template <Reflectable T>
T ReadJson(const Json& json, UnknownFields unknownFields = UnknownFields::Report) {
    ContentReader reader(unknownFields);
    T value{};
    reader.Read(json, value);
    reader.ThrowProblems();
    return value;
}

} // namespace Quill::Engine
