#pragma once

#include "Engine/IO/Bytes.h"
#include "FW2/Fwd.h"
#include "Trellis/Serialization/Nrbf/NrbfWriter.h"

#include <deque>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Quill::FW2::Legacy {
class Record;
class RecordType;
struct ValueType;
} // namespace Quill::FW2::Legacy

namespace Quill::FW2 {

/// Writes the previous version's records as a binary-formatter stream, each field under its stream name from the
/// records' own tables, as the platform's formatter lays a graph out.
///
/// The classes carry this version's names for them, in `CurrentAssembly`, so a stream of ours reads back through
/// resolution by name rather than the table of the previous version's names. Records, lists and dictionaries that
/// the graph shares are written once and stay shared. It reads the records and changes nothing but what their
/// before- and after-writing hooks do, which run in the order the records are written.
class LegacyRecordWriter {
public:
    Bytes Write(Legacy::Record& root);

private:
    /// An object that is written at the top level, after the one that first refers to it.
    struct Pending {
        std::int32_t id = 0;
        Engine::Object* object = nullptr;
        /// The list's or dictionary's type; null for a record.
        const Legacy::ValueType* type = nullptr;
    };

    void WriteRecord(std::int32_t id, Legacy::Record& record);
    void WriteMembers(std::int32_t id, const Legacy::RecordType& type, const std::type_info& className, void* self);
    void WriteValue(const Legacy::ValueType& type, const void* slot);
    void WriteKey(const Legacy::ValueType& type, const void* slot);
    void WriteText(const std::string& text);
    void WriteEnumeration(const Legacy::ValueType& type, std::int32_t number);
    void WriteList(std::int32_t id, const Legacy::ValueType& type, Engine::Object& list);
    void WriteDictionary(std::int32_t id, const Legacy::ValueType& type, Engine::Object& dictionary);
    void WriteElements(const Legacy::ValueType& listType, Engine::Object& list, std::size_t count);
    /// The id of a shared object, which is queued the first time.
    std::int32_t ReferenceTo(Engine::Object& object, const Legacy::ValueType* type);

    /// What a list or dictionary of one type declares, made once: its class, and for a dictionary the classes of its
    /// comparer and its pairs.
    struct Collection {
        Trellis::NrbfClassDeclaration declaration;
        Trellis::NrbfClassDeclaration comparer;
        Trellis::NrbfClassDeclaration pair;
    };

    const Trellis::NrbfClassDeclaration& DeclarationOf(const Legacy::RecordType& type, const std::type_info& id);
    const Collection& CollectionOf(const Legacy::ValueType& type);

    Trellis::NrbfWriter _writer;
    std::deque<Pending> _pending;
    std::unordered_map<const Engine::Object*, std::int32_t> _ids;
    std::unordered_map<std::string, std::int32_t> _texts;
    std::unordered_map<std::string, std::int32_t> _comparers;
    std::unordered_map<const std::type_info*, Trellis::NrbfClassDeclaration> _declarations;
    std::unordered_map<const Legacy::ValueType*, Collection> _collections;
    std::vector<Legacy::Record*> _written;
};

} // namespace Quill::FW2
