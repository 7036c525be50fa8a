/*
 * Serializes a polymorphic record as a two-element MessagePack array of case key and payload, with
 * nil standing for no record. Writing picks the case by the record's runtime type, and reading
 * picks it by the stored key, so both directions depend on the same case table.
 */
#include "FW2/Core/Resolvers/RecordUnion.h"

#include "Trellis/Serialization/SerializationError.h"

#include <algorithm>
#include <cstdint>

namespace Quill::FW2 {

namespace {

constexpr std::size_t UnionLength = 2;

} // namespace

void RecordUnion::Write(MessagePackWriter& writer, MessagePackData* record) const {
    const Case* match = record ? CaseOf(*record) : nullptr;
    if (!match) {
        // A record whose type has no case is written as nil too, and so reads back as null.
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
    // Counts this nesting level for as long as the payload is being read.
    const MessagePackReader::DepthStep step(reader);
    const auto match = std::ranges::find(_cases, reader.ReadInt32(), &Case::key);
    if (match == _cases.end()) {
        // The payload of an unknown key must still be consumed, or the reader would stand in the
        // middle of it for the next value.
        reader.Skip();
        return nullptr;
    }
    return match->formatter->Read(reader);
}

const RecordUnion::Case* RecordUnion::CaseOf(const MessagePackData& record) const {
    for (const Case& candidate : _cases) {
        // Compares exact types, so a class derived from a listed one doesn't match its parent's
        // case.
        if (candidate.formatter->Type().Info() == typeid(record)) {
            return &candidate;
        }
    }
    return nullptr;
}

} // namespace Quill::FW2
