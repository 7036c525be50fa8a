#pragma once

#include "Engine/Reflection/Codec.h"
#include "FW2/Fwd.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"
#include "Trellis/Serialization/Records/MessagePackData.h"

#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// One entry of a record's map. `KeyTable` makes these, as attributes of the class.
struct KeyRow {
    std::string_view key;
    void (*write)(MessagePackWriter& writer, const MessagePackData& record) = nullptr;
    void (*read)(MessagePackReader& reader, MessagePackData& record) = nullptr;
    /// Every record of the class that was ever written has it, so a map without it is no such record.
    bool isRequired = false;
};

/// A way to put a record on the wire. No record is nil.
class IRecordFormatter : public IMessagePackFormatter {
public:
    virtual void Write(MessagePackWriter& writer, MessagePackData* record) const = 0;
    virtual Ref<MessagePackData> Read(MessagePackReader& reader) const = 0;

    void Serialize(MessagePackWriter& writer, const AnyValue& value) const override;
    AnyValue Deserialize(MessagePackReader& reader) const final;
};

/// Writes a class as a map of all its rows: its own, and then those of each base from the nearest outwards. Reading
/// takes them in any order, skips unknown keys and leaves the constructor's value for missing ones, except for the
/// required rows, without which a map is refused.
class RecordFormatter final : public IRecordFormatter {
public:
    /// Null for a class without rows. A formatter never changes, and lives as long as the process.
    static const RecordFormatter* Find(const TypeInfo& type);
    /// A `SerializationError` for a class without rows.
    static const RecordFormatter& Of(const TypeInfo& type);

    template <class T>
    static const RecordFormatter& Of() {
        static const RecordFormatter& formatter = Of(TypeOf<T>());
        return formatter;
    }

    explicit RecordFormatter(const TypeInfo& type);

    const TypeInfo& Type() const { return _type; }

    /// The record is of the formatter's class, or of one derived from it, whose further rows are left out.
    void Write(MessagePackWriter& writer, MessagePackData* record) const override;
    Ref<MessagePackData> Read(MessagePackReader& reader) const override;
    /// Tests the value's class first.
    void Serialize(MessagePackWriter& writer, const AnyValue& value) const override;

private:
    struct Entry {
        KeyRow row;
        Bytes encodedKey;
    };

    /// The entry's position, or the number of entries when none has the key.
    std::size_t FindRow(std::string_view key, std::size_t likelyPosition) const;
    void RequireRows(const std::vector<bool>& isRead) const;

    const TypeInfo& _type;
    std::vector<Entry> _entries;
    bool _hasRequiredRows = false;
};

} // namespace Quill::FW2
