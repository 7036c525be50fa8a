#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Serialization/Nrbf/NrbfGraph.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Quill::FW2::Legacy {
class Record;
class RecordType;
struct DictionaryKey;
struct ValueType;
} // namespace Quill::FW2::Legacy

namespace Quill::FW2 {

/// Fills the previous version's records from a stream's object graph, each member into the field of the same stream
/// name, as the records' tables declare them.
///
/// A record is made in its zeroed form and given its before-reading hook, so that a member an older file lacks keeps
/// that. Records, lists and dictionaries that the stream shares stay shared. A value that does not fit its field, an
/// object that contains itself and nesting beyond the limit fail with a `SerializationError`; the after-reading hooks
/// run only when the whole graph is in.
///
/// What it makes is weighed as it is made: each record, list and entry by its size, each text by its length. A graph
/// can name one object many times, and each naming of a text makes a copy, so a small stream could otherwise ask for
/// any amount of memory; past `budget` bytes the read fails.
class LegacyRecordFiller {
public:
    static constexpr int MaxDepth = 64;

    explicit LegacyRecordFiller(const NrbfGraph& graph, std::size_t budget = SIZE_MAX)
        : _graph(graph), _budget(budget) {}

    /// The graph's root, which must be a record of `expected` or of a class derived from it.
    Ref<Legacy::Record> ReadRoot(const Legacy::RecordType& expected);

private:
    void Fill(const Legacy::ValueType& type, void* slot, const NrbfValue& value, int depth);
    void FillPrimitive(const Legacy::ValueType& type, void* slot, const NrbfValue& value);
    void FillFromObject(const Legacy::ValueType& type, void* slot, const NrbfObject& object, int depth);
    void FillList(const Legacy::ValueType& type, void* slot, const NrbfObject& object, int depth);
    void FillDictionary(const Legacy::ValueType& type, void* slot, const NrbfObject& object, int depth);
    Ref<Legacy::Record> ReadRecord(const Legacy::RecordType& expected, const NrbfObject& object, int depth);
    void FillMembers(const Legacy::RecordType& type, void* self, const NrbfObject& object, int depth);

    Legacy::DictionaryKey KeyOf(const NrbfValue& key, int depth);
    /// The legacy class that an instance of the stream was bound to; throws when it is none.
    const Legacy::RecordType& RecordTypeOf(const NrbfObject& object) const;
    const NrbfObject& ObjectOf(const NrbfValue& value) const;
    /// Whether the object was made already; throws when it is still being filled, for it would contain itself.
    bool TryGetShared(const NrbfObject& object, Ref<Object>& shared) const;
    /// Stores the instance made for an object met before, which the stream refers to again.
    bool TryStoreShared(const Legacy::ValueType& type, void* slot, const NrbfObject& object);
    void Spend(std::size_t bytes);

    const NrbfGraph& _graph;
    std::size_t _budget;
    std::unordered_map<std::int32_t, Ref<Object>> _made;
    std::unordered_set<std::int32_t> _filling;
    std::vector<std::pair<Ref<Legacy::Record>, const Legacy::RecordType*>> _records;
};

} // namespace Quill::FW2
