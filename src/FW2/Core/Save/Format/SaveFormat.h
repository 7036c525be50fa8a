/*
 * Pairs a Write with a Read for each type that a saved member can have, and the member's C++ type
 * picks the overload at compile time. Plain values, texts and maps have overloads of their own,
 * while enums, optionals, records and lists are templates that pass the work on to those or to a
 * RecordFormatter. Read fills a variable that the caller owns. The two halves of a pair must stay
 * mirror images, or existing saves stop loading.
 */
#pragma once

#include "FW2/Core/Save/Format/RecordFormatter.h"
#include "FW2/Core/Save/Format/RecordList.h"
#include "FW2/Core/Save/Format/SavedValues.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

/// How each type that a saved member can have is written and read.
namespace Quill::FW2::SaveFormat {

void Write(MessagePackWriter& writer, bool value);
void Write(MessagePackWriter& writer, int value);
void Write(MessagePackWriter& writer, std::int64_t value);
void Write(MessagePackWriter& writer, float value);
void Write(MessagePackWriter& writer, double value);
void Write(MessagePackWriter& writer, DateTime value);
void Write(MessagePackWriter& writer, const SavedText& text);
void Write(MessagePackWriter& writer, const std::vector<SavedText>& texts);
void Write(MessagePackWriter& writer, const PlainValueMap& values);

void Read(MessagePackReader& reader, bool& value);
void Read(MessagePackReader& reader, int& value);
void Read(MessagePackReader& reader, std::int64_t& value);
void Read(MessagePackReader& reader, float& value);
void Read(MessagePackReader& reader, double& value);
void Read(MessagePackReader& reader, DateTime& value);
void Read(MessagePackReader& reader, SavedText& text);
void Read(MessagePackReader& reader, std::vector<SavedText>& texts);
void Read(MessagePackReader& reader, PlainValueMap& values);

/// `ofClass` serves a list that has no union.
void WriteList(MessagePackWriter& writer, const RecordListBase& list, const RecordFormatter& ofClass);
void ReadList(MessagePackReader& reader, RecordListBase& list, const RecordFormatter& ofClass);

// Stored as an int, so an enumerator must fit in 32 bits.
template <class Enumeration>
    requires std::is_enum_v<Enumeration>
void Write(MessagePackWriter& writer, Enumeration value) {
    writer.WriteInt(static_cast<int>(value));
}

/// A number that names no member is kept, since a newer version may know it.
template <class Enumeration>
    requires std::is_enum_v<Enumeration>
void Read(MessagePackReader& reader, Enumeration& value) {
    value = static_cast<Enumeration>(reader.ReadInt32());
}

// An absent value becomes nil. The inner call finds the overloads declared above it, so those must
// stay ahead. SavedText prefers its own non-template overload, while SavedTextList comes through
// here to the vector one.
template <class T>
void Write(MessagePackWriter& writer, const std::optional<T>& value) {
    if (value) {
        Write(writer, *value);
    } else {
        writer.WriteNil();
    }
}

template <class T>
void Read(MessagePackReader& reader, std::optional<T>& value) {
    if (reader.TryReadNil()) {
        value.reset();
    } else {
        // The value is created first and then read in place.
        Read(reader, value.emplace());
    }
}

template <class T>
void Write(MessagePackWriter& writer, const Ref<T>& record) {
    RecordFormatter::Of<T>().Write(writer, record.Get());
}

template <class T>
void Read(MessagePackReader& reader, Ref<T>& record) {
    record = RecordFormatter::Of<T>().Read(reader).template Cast<T>();
}

// The shared function does the work on the list's base, and T only supplies the formatter.
template <class T>
void Write(MessagePackWriter& writer, const RecordList<T>& list) {
    WriteList(writer, list, RecordFormatter::Of<T>());
}

template <class T>
void Read(MessagePackReader& reader, RecordList<T>& list) {
    ReadList(reader, list, RecordFormatter::Of<T>());
}

} // namespace Quill::FW2::SaveFormat
