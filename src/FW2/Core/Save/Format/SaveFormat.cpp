/*
 * Defines how saved members look on the wire, with a `Write` and a `Read` for each type, so that
 * overload resolution picks the encoding. Record lists have their own pair, which leaves each
 * element to a formatter. Absent text and absent lists are nil, and so differ from empty ones.
 */
#include "FW2/Core/Save/Format/SaveFormat.h"

#include "FW2/Core/Save/Format/RecordUnion.h"
#include "Trellis/Serialization/SerializationError.h"

#include <utility>

namespace Quill::FW2::SaveFormat {

namespace {

// A list with a union ignores the class's formatter, since its elements carry a case key.
const IRecordFormatter& ElementFormatter(const RecordListBase& list, const IRecordFormatter& ofClass) {
    return list.Union() ? *list.Union() : ofClass;
}

} // namespace

void Write(MessagePackWriter& writer, bool value) {
    writer.WriteBool(value);
}

void Write(MessagePackWriter& writer, int value) {
    writer.WriteInt(value);
}

void Write(MessagePackWriter& writer, std::int64_t value) {
    writer.WriteInt(value);
}

void Write(MessagePackWriter& writer, float value) {
    writer.WriteFloat(value);
}

void Write(MessagePackWriter& writer, double value) {
    writer.WriteDouble(value);
}

void Write(MessagePackWriter& writer, DateTime value) {
    writer.WriteTimestamp(value);
}

void Write(MessagePackWriter& writer, const SavedText& text) {
    if (text) {
        writer.WriteString(*text);
    } else {
        writer.WriteNil();
    }
}

void Write(MessagePackWriter& writer, const std::vector<SavedText>& texts) {
    writer.WriteArrayHeader(texts.size());
    for (const SavedText& text : texts) {
        Write(writer, text);
    }
}

void WriteList(MessagePackWriter& writer, const RecordListBase& list, const RecordFormatter& ofClass) {
    if (!list.IsPresent()) {
        writer.WriteNil();
        return;
    }
    const IRecordFormatter& formatter = ElementFormatter(list, ofClass);
    const std::vector<Ref<MessagePackData>>& entries = *list.Entries();
    // Fixed before the header promises it. Records that a hook appends are not written, and if a
    // hook shortens the list, `at` throws instead of reading past the end.
    const std::size_t count = entries.size();
    writer.WriteArrayHeader(count);
    // Each record's hook runs listeners, so the list is not trusted to stay where it is.
    for (std::size_t position = 0; position < count; ++position) {
        formatter.Write(writer, entries.at(position).Get());
    }
}

void Read(MessagePackReader& reader, bool& value) {
    value = reader.ReadBool();
}

void Read(MessagePackReader& reader, int& value) {
    value = reader.ReadInt32();
}

void Read(MessagePackReader& reader, std::int64_t& value) {
    value = reader.ReadInt64();
}

void Read(MessagePackReader& reader, float& value) {
    value = reader.ReadFloat();
}

void Read(MessagePackReader& reader, double& value) {
    value = reader.ReadDouble();
}

void Read(MessagePackReader& reader, DateTime& value) {
    value = reader.ReadTimestamp();
}

void Read(MessagePackReader& reader, SavedText& text) {
    text = reader.TryReadNil() ? SavedText() : SavedText(reader.ReadString());
}

void Read(MessagePackReader& reader, std::vector<SavedText>& texts) {
    // Elements that were there before may survive the resize, but the loop overwrites each one.
    texts.resize(reader.ReadArrayHeader());
    for (SavedText& text : texts) {
        Read(reader, text);
    }
}

void ReadList(MessagePackReader& reader, RecordListBase& list, const RecordFormatter& ofClass) {
    if (reader.TryReadNil()) {
        // Assigned even for nil, so that records the list already holds do not remain.
        list.Assign(std::nullopt);
        return;
    }
    const IRecordFormatter& formatter = ElementFormatter(list, ofClass);
    // Collected apart from the list, which stays as it was if an element fails to read.
    std::vector<Ref<MessagePackData>> entries(reader.ReadArrayHeader());
    for (Ref<MessagePackData>& entry : entries) {
        entry = formatter.Read(reader);
    }
    try {
        // `Assign` stores the entries before it maps them. With keys a, b, a the list holds all
        // three when the repeat throws, but the exception also ends the reading of the record that
        // owns it.
        list.Assign(std::move(entries));
    } catch (const ArgumentError& repeatedKey) {
        // To the loader this is a damaged file like any other, and a reason to try the backup.
        throw SerializationError(repeatedKey.what());
    }
}

} // namespace Quill::FW2::SaveFormat
