/*
 * Writes and reads maps of text keys to values whose type is known only at run time. Writing
 * compares the held type with a fixed list of types and picks the wire form from the match, while
 * reading goes the other way and lets the wire type pick the C++ type. Lists and maps nest by
 * recursion: both directions come back to `WritePlain` or `ReadPlain` for each element.
 */
#include "Engine/Core/TypeNames.h"
#include "FW2/Core/Save/Format/SaveFormat.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::FW2::SaveFormat {

namespace {

void WritePlain(MessagePackWriter& writer, const AnyValue& value);
AnyValue ReadPlain(MessagePackReader& reader);

template <class T>
bool TryWritePlainAs(MessagePackWriter& writer, const AnyValue& value) {
    if (!value.Is<T>()) {
        return false;
    }
    const T held = value.Get<T>();
    // Integers bypass the `Write` overloads, where a `std::uint8_t` would turn into an `int` and a
    // `std::uint32_t` would be ambiguous.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        writer.WriteFixed(held);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.WriteString(held);
    } else if constexpr (std::is_same_v<T, Bytes>) {
        writer.WriteBinary(held);
    } else if constexpr (std::is_same_v<T, PlainValueList>) {
        writer.WriteArrayHeader(held.size());
        for (const AnyValue& item : held) {
            WritePlain(writer, item);
        }
    } else {
        Write(writer, held);
    }
    return true;
}

template <class... Types>
bool TryWritePlainAsAny(MessagePackWriter& writer, const AnyValue& value) {
    // The fold stops at the first type that matches, so at most one value is written.
    return (TryWritePlainAs<Types>(writer, value) || ...);
}

void WritePlain(MessagePackWriter& writer, const AnyValue& value) {
    if (value.IsNull()) {
        writer.WriteNil();
        return;
    }
    const bool isWritten =
        TryWritePlainAsAny<bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                           std::int64_t, std::uint64_t, float, double, std::string, Bytes, DateTime, PlainValueList,
                           PlainValueMap>(writer, value);
    // The enclosing map's header and this value's key are already in the writer here, so a throw
    // leaves its output incomplete.
    if (!isWritten) {
        throw SerializationError(FullTypeName(value.HeldType()) + " is not a plain value.");
    }
}

AnyValue ReadPlainList(MessagePackReader& reader) {
    const MessagePackReader::DepthStep step(reader);
    // Nothing is reserved: each level of a damaged file could claim all the bytes that are left.
    PlainValueList items;
    for (std::size_t left = reader.ReadArrayHeader(); left > 0; --left) {
        items.push_back(ReadPlain(reader));
    }
    return items;
}

// Takes no depth step of its own, since the map overload of `Read` takes one.
AnyValue ReadPlainMap(MessagePackReader& reader) {
    PlainValueMap values;
    Read(reader, values);
    return values;
}

AnyValue ReadPlain(MessagePackReader& reader) {
    switch (reader.NextType()) {
    case MessagePackType::Nil:
        break;
    case MessagePackType::Bool:
        return reader.ReadBool();
    case MessagePackType::UInt8:
        // The wire type has already bounded the value, so the cast loses nothing: a UInt8 of 200
        // comes back as a `std::uint8_t` of 200.
        return static_cast<std::uint8_t>(reader.ReadUInt64());
    case MessagePackType::UInt16:
        return static_cast<std::uint16_t>(reader.ReadUInt64());
    case MessagePackType::UInt32:
        return static_cast<std::uint32_t>(reader.ReadUInt64());
    case MessagePackType::UInt64:
        return reader.ReadUInt64();
    case MessagePackType::Int8:
        return static_cast<std::int8_t>(reader.ReadInt32());
    case MessagePackType::Int16:
        return static_cast<std::int16_t>(reader.ReadInt32());
    case MessagePackType::Int32:
        return reader.ReadInt32();
    case MessagePackType::Int64:
        return reader.ReadInt64();
    case MessagePackType::Float:
        return reader.ReadFloat();
    case MessagePackType::Double:
        return reader.ReadDouble();
    case MessagePackType::String:
        return reader.ReadString();
    case MessagePackType::Binary:
        return ToBytes(reader.ReadBinary());
    case MessagePackType::Extension:
        return reader.ReadTimestamp();
    case MessagePackType::Array:
        return ReadPlainList(reader);
    case MessagePackType::Map:
        return ReadPlainMap(reader);
    }
    // `NextType` only looks ahead, so the nil still has to be consumed, or the next read would
    // start on it.
    reader.Skip();
    return {};
}

} // namespace

void Write(MessagePackWriter& writer, const PlainValueMap& values) {
    writer.WriteMapHeader(values.size());
    for (const auto& [key, value] : values) {
        writer.WriteString(key);
        WritePlain(writer, value);
    }
}

void Read(MessagePackReader& reader, PlainValueMap& values) {
    const MessagePackReader::DepthStep step(reader);
    values.clear();
    for (std::size_t left = reader.ReadMapHeader(); left > 0; --left) {
        const std::string_view key = reader.ReadString();
        // The right side runs first: `key` must stay valid while the value is read, and a value
        // that fails to read adds no entry.
        values[key] = ReadPlain(reader);
    }
}

} // namespace Quill::FW2::SaveFormat
