/*
 * Turns the `KeyRow` attributes of a class into a table, and writes and reads records by walking
 * it. The constructor builds the table once for each formatter, and `Find` keeps the formatters by
 * class. Reading creates the record, fills it row by row, checks the required rows and then runs
 * the record's own hook.
 */
#include "FW2/Core/Save/Format/RecordFormatter.h"

#include "Engine/Core/TypeNames.h"
#include "Trellis/Serialization/SerializationError.h"

#include <ranges>
#include <unordered_map>

namespace Quill::FW2 {

void IRecordFormatter::Serialize(MessagePackWriter& writer, const AnyValue& value) const {
    Write(writer, value.Get<Ref<MessagePackData>>().Get());
}

AnyValue IRecordFormatter::Deserialize(MessagePackReader& reader) const {
    return Read(reader);
}

const RecordFormatter* RecordFormatter::Find(const TypeInfo& type) {
    // Elements of an `unordered_map` stay where they are when it grows, so pointers returned
    // earlier remain valid.
    static std::unordered_map<const TypeInfo*, const RecordFormatter> formatters;
    const RecordFormatter& formatter = formatters.try_emplace(&type, type).first->second;
    // A class without rows is kept too, with an empty table, so its lineage is not walked again.
    return formatter._entries.empty() ? nullptr : &formatter;
}

const RecordFormatter& RecordFormatter::Of(const TypeInfo& type) {
    const RecordFormatter* formatter = Find(type);
    if (!formatter) {
        throw SerializationError(type.FullName() + " has no key table.");
    }
    return *formatter;
}

RecordFormatter::RecordFormatter(const TypeInfo& type) : _type(type) {
    // This order is the order on the wire: own rows a and b with a base row c give a, b, c.
    for (const TypeInfo::Ancestor& ancestor : std::views::reverse(type.Lineage())) {
        for (const AnyValue& attribute : ancestor.description->attributes) {
            if (KeyRow row; attribute.TryGet(row)) {
                // Keys are encoded here once, so that `Write` only has to copy their bytes.
                MessagePackWriter key;
                key.WriteString(row.key);
                _entries.push_back({row, key.Take()});
                _hasRequiredRows = _hasRequiredRows || row.isRequired;
            }
        }
    }
}

void RecordFormatter::Write(MessagePackWriter& writer, MessagePackData* record) const {
    if (!record) {
        writer.WriteNil();
        return;
    }
    // A save marks the record clean and stamps it; a copy of it must not, or its unsaved changes would pass for saved.
    if (!writer.IsCopy()) {
        // It has to run before the rows, so that they write what the hook has set.
        record->OnBeforeSerialize();
    }
    // Every row is written, even with a default value, so the count holds as long as each row's
    // function writes exactly one value.
    writer.WriteMapHeader(_entries.size());
    for (const Entry& entry : _entries) {
        writer.WriteRaw(entry.encodedKey);
        entry.row.write(writer, *record);
    }
}

Ref<MessagePackData> RecordFormatter::Read(MessagePackReader& reader) const {
    if (reader.TryReadNil()) {
        return nullptr;
    }
    const MessagePackReader::DepthStep step(reader);
    const std::size_t count = reader.ReadMapHeader();
    const Ref<MessagePackData> record = _type.Create().Cast<MessagePackData>();
    // Stays empty without required rows, and `RequireRows` then has nothing to check.
    std::vector<bool> isRead(_hasRequiredRows ? _entries.size() : 0);
    for (std::size_t position = 0; position < count; ++position) {
        const std::size_t found = FindRow(reader.ReadKey(), position);
        if (found == _entries.size()) {
            // The value must be passed over as well, or the next key would be read from the middle
            // of it.
            reader.Skip();
            continue;
        }
        _entries[found].row.read(reader, *record);
        if (_hasRequiredRows) {
            isRead[found] = true;
        }
    }
    // Comes before the hook, so that the hook never runs on a refused record.
    RequireRows(isRead);
    record->OnAfterDeserialize();
    return record;
}

void RecordFormatter::RequireRows(const std::vector<bool>& isRead) const {
    for (std::size_t position = 0; position < isRead.size(); ++position) {
        if (_entries[position].row.isRequired && !isRead[position]) {
            throw SerializationError(_type.FullName() + " has no \"" + std::string(_entries[position].row.key) +
                                     "\", which every one that was written has.");
        }
    }
}

void RecordFormatter::Serialize(MessagePackWriter& writer, const AnyValue& value) const {
    // The rows cast the record to their class without a test, so a record of another class has to
    // be stopped here.
    if (!value.IsNull() && !IsDerivedFrom(value.HeldType(), _type.Info())) {
        throw SerializationError(FullTypeName(value.HeldType()) + " cannot be written as " + _type.FullName() + ".");
    }
    IRecordFormatter::Serialize(writer, value);
}

std::size_t RecordFormatter::FindRow(std::string_view key, std::size_t likelyPosition) const {
    // A file that this version wrote has its keys in the table's order.
    if (likelyPosition < _entries.size() && _entries[likelyPosition].row.key == key) {
        return likelyPosition;
    }
    // Reached when keys are missing, added or moved: with rows a, b, c and a file that lacks a, b
    // arrives at position 0 and is found here at 1.
    for (std::size_t position = 0; position < _entries.size(); ++position) {
        if (_entries[position].row.key == key) {
            return position;
        }
    }
    return _entries.size();
}

} // namespace Quill::FW2
