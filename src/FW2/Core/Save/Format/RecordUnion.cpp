/*
 * Puts a case key in front of a record's map, so that reading knows which class to create. The
 * case found by class or by key supplies the formatter that handles the map itself.
 */
#include "FW2/Core/Save/Format/RecordUnion.h"

#include "Trellis/Serialization/SerializationError.h"

#include <cstdint>
#include <utility>

namespace Quill::FW2 {

namespace {

constexpr std::size_t UnionLength = 2;

} // namespace

RecordUnion::RecordUnion(std::string name, std::vector<Case> cases) : _name(std::move(name)), _cases(std::move(cases)) {
    // The look-ups keep the address of `entry`, so it has to be a reference. If a class or a key
    // is repeated, `emplace` keeps the first case.
    for (const Case& entry : _cases) {
        _casesByClass.emplace(entry.formatter->Type().Info(), &entry);
        _casesByKey.emplace(entry.key, &entry);
    }
}

void RecordUnion::Write(MessagePackWriter& writer, MessagePackData* record) const {
    const Case* match = record ? CaseOf(*record) : nullptr;
    if (!match) {
        writer.WriteNil();
        return;
    }
    writer.WriteArrayHeader(UnionLength);
    writer.WriteFixed(std::int32_t{match->key});
    match->formatter->Write(writer, record);
}

Ref<MessagePackData> RecordUnion::Read(MessagePackReader& reader) const {
    if (reader.TryReadNil()) {
        return nullptr;
    }
    if (reader.ReadArrayHeader() != UnionLength) {
        throw SerializationError("Invalid Union data was detected. Type:global::Quill.FW2.Core." + _name);
    }
    const MessagePackReader::DepthStep step(reader);
    const auto match = _casesByKey.find(reader.ReadInt32());
    if (match == _casesByKey.end()) {
        // Passes over the map that follows the key, so that in a list the next element is read
        // from its proper start.
        reader.Skip();
        return nullptr;
    }
    return match->second->formatter->Read(reader);
}

const RecordUnion::Case* RecordUnion::CaseOf(const MessagePackData& record) const {
    const auto match = _casesByClass.find(typeid(record));
    return match == _casesByClass.end() ? nullptr : match->second;
}

} // namespace Quill::FW2
