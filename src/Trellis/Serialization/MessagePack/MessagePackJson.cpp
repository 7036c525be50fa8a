/*
 * Converts between MessagePack and a JSON tree by recursion. ReadAsJson tries the plain JSON form
 * first and falls back to the raw bytes in Base64 under EncodedValueKey, which WriteJsonObject
 * recognises on the way back. The fallback needs to know which bytes a value took up, so the
 * reading helpers consume the whole value even when they return nothing.
 */
#include "Trellis/Serialization/MessagePack/MessagePackJson.h"

#include "Trellis/Security/Cryptography.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace Quill::Trellis {

namespace {

constexpr std::string_view EncodedValueKey = "$msgpack";

Json ReadJsonArray(MessagePackReader& reader) {
    // Held while the elements are read, so that data nested past MaxDepth throws instead of
    // exhausting the call stack.
    const MessagePackReader::DepthStep depth(reader);
    Json array = Json::MakeArray();
    for (std::size_t left = reader.ReadArrayHeader(); left > 0; --left) {
        array.Add(ReadAsJson(reader));
    }
    return array;
}

// Gives nothing when a key is not text or equals EncodedValueKey: a real map with that key would
// otherwise be taken for an encoded value when written back.
std::optional<Json> ReadJsonObject(MessagePackReader& reader) {
    const MessagePackReader::DepthStep depth(reader);
    std::optional<Json> object = Json::MakeObject();
    for (std::size_t left = reader.ReadMapHeader(); left > 0; --left) {
        const Json key = ReadAsJson(reader);
        Json value = ReadAsJson(reader);
        if (!key.IsString() || key.AsString() == EncodedValueKey) {
            // The loop goes on without an object, so the remaining entries are still consumed.
            object.reset();
        } else if (object) {
            object->Set(key.AsString(), std::move(value));
        }
    }
    return object;
}

template <class Real>
std::optional<Json> JsonIfFinite(Real value) {
    return std::isfinite(value) ? std::optional<Json>(value) : std::nullopt;
}

/// Consumes the value also when it has no JSON form.
std::optional<Json> TryReadPlainJson(MessagePackReader& reader) {
    switch (reader.NextType()) {
    case MessagePackType::Nil:
        reader.Skip();
        return Json();
    case MessagePackType::Bool:
        return Json(reader.ReadBool());
    // A Json integer is an int64_t, so a value of 2^63 or more takes the Base64 route.
    case MessagePackType::UInt64: {
        const std::uint64_t value = reader.ReadUInt64();
        return std::in_range<std::int64_t>(value) ? std::optional<Json>(static_cast<std::int64_t>(value))
                                                  : std::nullopt;
    }
    case MessagePackType::Float:
        return JsonIfFinite(reader.ReadFloat());
    case MessagePackType::Double:
        return JsonIfFinite(reader.ReadDouble());
    case MessagePackType::String:
        return Json(std::string(reader.ReadString()));
    case MessagePackType::Array:
        return ReadJsonArray(reader);
    case MessagePackType::Map:
        return ReadJsonObject(reader);
    case MessagePackType::Binary:
    case MessagePackType::Extension:
        reader.Skip();
        return std::nullopt;
    // The integer forms left over all fit in an int64_t.
    default:
        return Json(reader.ReadInt64());
    }
}

void WriteJsonObject(MessagePackWriter& writer, const Json& object) {
    if (const Json* text = object.Find(EncodedValueKey)) {
        const Bytes encoded = Cryptography::FromBase64(text->AsString());
        // Exactly one value, or all that follows would be out of step.
        MessagePackReader reader(encoded);
        reader.Skip();
        writer.WriteRaw(ByteView(encoded).first(encoded.size() - reader.Rest().size()));
        return;
    }
    writer.WriteMapHeader(object.Members().size());
    for (const auto& [key, value] : object.Members()) {
        writer.WriteString(key);
        WriteFromJson(writer, value);
    }
}

} // namespace

Json ReadAsJson(MessagePackReader& reader) {
    // Marks the start: the bytes a value took up are this view without what is left afterwards.
    // With 20 bytes before and 15 after, the first 5 are encoded.
    const ByteView before = reader.Rest();
    if (std::optional<Json> value = TryReadPlainJson(reader)) {
        return std::move(*value);
    }
    Json encoded = Json::MakeObject();
    encoded.Set(EncodedValueKey, Cryptography::ToBase64(before.first(before.size() - reader.Rest().size())));
    return encoded;
}

void WriteFromJson(MessagePackWriter& writer, const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Null:
        writer.WriteNil();
        break;
    case Json::Kind::Bool:
        writer.WriteBool(value.AsBool());
        break;
    case Json::Kind::Integer:
        writer.WriteInt(value.AsInt64());
        break;
    case Json::Kind::Real:
        // A number read from a 32-bit float also ends up here, so it is written back in the wider
        // form.
        writer.WriteDouble(value.AsDouble());
        break;
    case Json::Kind::String:
        writer.WriteString(value.AsString());
        break;
    case Json::Kind::Array:
        writer.WriteArrayHeader(value.Items().size());
        for (const Json& item : value.Items()) {
            WriteFromJson(writer, item);
        }
        break;
    case Json::Kind::Object:
        WriteJsonObject(writer, value);
        break;
    }
}

} // namespace Quill::Trellis
