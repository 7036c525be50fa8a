/*
 * Turns a binary-formatter stream into bound records in two stages: the stream is read into a
 * graph, then the graph reaches the engine's content reader as JSON. In that JSON a record is only
 * its id, so nothing is made until a table asks for it; the reader then calls back into the
 * mapper, which makes the record and hands its members to the same reader, and so on down the
 * graph. Platform classes are converted in place each time they are reached. Failures during those
 * callbacks are kept aside and thrown again at the top, and the after-reading hooks run last, once
 * the root's type is checked.
 */
#include "Trellis/Serialization/Nrbf/NrbfRecordReader.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Reflection/Serialization.h"

#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace Quill::Trellis {

namespace {

/// The one member of what stands for a record in the JSON: the id of its object in the graph.
constexpr std::string_view ObjectIdKey = "$nrbf";

// Both names are compared as prefixes, since a generic class's full name goes on with its type
// arguments.
constexpr std::string_view ListClass = "System.Collections.Generic.List`1";
constexpr std::string_view DictionaryClass = "System.Collections.Generic.Dictionary`2";

// Not derived from std::exception, so the general handler in ReadRoot does not catch it and its
// error code survives.
struct MappingFailure {
    NrbfError error;
    std::string message;
};

/// Turns the graph into JSON for the records' tables, and makes each bound object when the tables first ask for it.
class RecordMapper {
public:
    // A list shared by several owners is converted once for each, so nested sharing could double
    // the work at every level. The budget bounds that: a graph of 10 objects with 90 values counts
    // 100 and allows 100 * 4 + 4096 = 4496 conversions.
    RecordMapper(const NrbfGraph& graph, const NrbfLimits& limits)
        : _graph(graph), _limits(limits), _budget(ValueCount(graph) * 4 + 4096) {}

    Ref<Object> ReadRoot() {
        const Json root = Convert(LinkTo(_graph.RootId()), 0);
        // A null root, a string or a list converts to something without an id and is refused
        // before the reader is set up.
        if (!root.IsObject() || !root.Find(ObjectIdKey)) {
            throw MappingFailure{NrbfError::WrongType, "the stream's root is no record"};
        }
        ContentReader reader(UnknownFields::Skip);
        // The callback holds the local reader by reference, because Make uses that same reader for
        // the fields of each record. Both the reader and the mapper outlive the Read below.
        reader.SetOwnedObjectSource(
            [this, &reader](const Json& json, const std::type_info& base) { return Make(reader, json, base); });
        Ref<Object> result;
        try {
            reader.Read(root, result);
            // Once a failure of the graph is kept, the reader's own problems could only hide its
            // cause, so they are not raised.
            if (!_failure) {
                reader.ThrowProblems();
            }
        } catch (const std::exception& error) {
            // With a kept failure the exception is dropped here and the failure is thrown below
            // under its own code: a cycle is reported as Cycle, not as WrongType.
            if (!_failure) {
                throw MappingFailure{NrbfError::WrongType, error.what()};
            }
        }
        if (_failure) {
            throw *_failure;
        }
        return result;
    }

    /// Every object made, in the order it was made.
    const std::vector<std::pair<Ref<Object>, const NrbfClass*>>& Made() const { return _made; }

private:
    static size_t ValueCount(const NrbfGraph& graph) {
        size_t count = 0;
        for (const NrbfObject& object : graph.Objects()) {
            count += object.values.size() + 1;
        }
        return count;
    }

    static NrbfValue LinkTo(std::int32_t id) {
        NrbfValue link;
        link.kind = NrbfValue::Kind::Object;
        link.object = id;
        return link;
    }

    [[noreturn]] static void Fail(NrbfError error, std::string message) {
        throw MappingFailure{error, std::move(message)};
    }

    // Called at the start of each conversion, so time and JSON size are bounded together.
    void Spend() {
        if (_budget == 0) {
            Fail(NrbfError::TooLarge, "the stream shares its lists more often than a player's records could");
        }
        --_budget;
    }

    // The depth counts platform objects inside one another. Records do not add to it: they end the
    // conversion here, and Make limits their nesting separately.
    Json Convert(const NrbfValue& value, int depth) {
        Spend();
        switch (value.kind) {
        case NrbfValue::Kind::Null:
            return {};
        case NrbfValue::Kind::Primitive:
            return ConvertPrimitive(value);
        case NrbfValue::Kind::Object:
            break;
        }
        // Dereferenced without a test: this relies on ReadNrbf having checked the stream's
        // references before it reports success.
        const NrbfObject& object = *_graph.Find(value.object);
        if (object.kind == NrbfObject::Kind::String) {
            return std::string(_graph.Text(object.text));
        }
        // This must stand before the path check. A record never enters _onPath; a cycle through
        // records is found by Make.
        if (object.kind == NrbfObject::Kind::Class && _graph.ClassOf(object).binding.record) {
            // A record is made once and shared, however often the graph names it, so only its id stands here.
            return Json::MakeObject({{std::string(ObjectIdKey), Json(static_cast<std::int64_t>(object.id))}});
        }
        // With the default limit of 64, depth 64 still passes and 65 fails.
        if (depth > _limits.maxDepth) {
            Fail(NrbfError::TooDeep, "objects nest deeper than " + std::to_string(_limits.maxDepth) + " levels");
        }
        // The set holds the objects open at this moment, not all that were seen, so one list may
        // stand twice side by side but not within itself. A throw leaves the id behind, which does
        // not matter because the first failure ends the whole read.
        if (!_onPath.insert(object.id).second) {
            Fail(NrbfError::Cycle, "the object " + std::to_string(object.id) + " contains itself");
        }
        Json result = object.kind == NrbfObject::Kind::Array ? ConvertItems(object.values, object.values.size(), depth)
                                                             : ConvertInstance(object, depth);
        _onPath.erase(object.id);
        return result;
    }

    Json ConvertPrimitive(const NrbfValue& value) const {
        switch (value.type) {
        case NrbfPrimitive::Boolean:
            return value.signedValue != 0;
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::UInt16:
        case NrbfPrimitive::UInt32:
            return static_cast<std::int64_t>(value.unsignedValue);
        case NrbfPrimitive::UInt64:
            // 9223372036854775807 stays a number; 9223372036854775808 becomes text, since the cast
            // would make it negative.
            if (value.unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return std::to_string(value.unsignedValue);
            }
            return static_cast<std::int64_t>(value.unsignedValue);
        case NrbfPrimitive::Char:
            return CharText(static_cast<std::uint32_t>(value.unsignedValue));
        case NrbfPrimitive::Single:
            return static_cast<float>(value.realValue);
        case NrbfPrimitive::Double:
            return value.realValue;
        case NrbfPrimitive::Decimal:
            return std::string(_graph.Text(value.text));
        case NrbfPrimitive::DateTime:
            return ConvertDateTime(value.unsignedValue);
        default:
            return value.signedValue;
        }
    }

    // Encodes one code point as UTF-8. For 0xe9 the second branch gives 0xc0 | 3 = 0xc3 and 0x80 |
    // 0x29 = 0xa9.
    static std::string CharText(std::uint32_t point) {
        std::string text;
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xc0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3f));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xe0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
            text += static_cast<char>(0x80 | (point & 0x3f));
        } else {
            text += static_cast<char>(0xf0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3f));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
            text += static_cast<char>(0x80 | (point & 0x3f));
        }
        return text;
    }

    /// The stored 64 bits: the ticks below, the kind in the top two (1 for UTC, 2 and 3 for local time).
    static Json ConvertDateTime(std::uint64_t stored) {
        // The mask clears the top two bits, so the ticks cannot be negative and only the upper
        // bound needs a test.
        const auto ticks = static_cast<std::int64_t>(stored & 0x3fffffffffffffffULL);
        if (ticks > DateTime::MaxTicks) {
            Fail(NrbfError::Malformed, "a date-time lies beyond the year 9999");
        }
        const std::uint64_t kind = stored >> 62;
        return DateTime(ticks, kind == 0   ? DateTimeKind::Unmarked
                               : kind == 1 ? DateTimeKind::Utc
                                           : DateTimeKind::Local)
            .ToJson();
    }

    // The count must not exceed the number of values; ConvertList checks its size before it calls
    // this. Callers pass their own depth, and the items are placed one level below it.
    Json ConvertItems(const std::vector<NrbfValue>& values, size_t count, int depth) {
        Json items = Json::MakeArray();
        for (size_t index = 0; index < count; ++index) {
            items.Add(Convert(values[index], depth + 1));
        }
        return items;
    }

    Json ConvertInstance(const NrbfObject& object, int depth) {
        const NrbfClass& type = _graph.ClassOf(object);
        if (type.name.starts_with(ListClass)) {
            return ConvertList(object, depth);
        }
        if (type.name.starts_with(DictionaryClass)) {
            return ConvertDictionary(object, depth);
        }
        // An enumeration is stored as an instance with this single member, so the instance is
        // replaced by its number: a value__ of 3 becomes plain 3.
        if (type.memberNames.size() == 1 && type.memberNames[0] == "value__") {
            return Convert(object.values[0], depth + 1);
        }
        // A pair, or another of the platform's classes: its members by name.
        Json members = Json::MakeObject();
        // Names and values run in parallel. For a pair this yields the "key" and "value" that
        // ConvertDictionary looks for.
        for (size_t index = 0; index < type.memberNames.size(); ++index) {
            members.Set(type.memberNames[index], Convert(object.values[index], depth + 1));
        }
        return members;
    }

    /// The used part of a list's storage.
    Json ConvertList(const NrbfObject& list, int depth) {
        const NrbfValue* items = _graph.Member(list, "_items");
        const NrbfValue* size = _graph.Member(list, "_size");
        if (!items || !size || size->kind != NrbfValue::Kind::Primitive) {
            Fail(NrbfError::Malformed, "a list lacks its items or its size");
        }
        // Without storage the list is empty, whatever its size says.
        if (items->IsNull()) {
            return Json::MakeArray();
        }
        const NrbfObject* storage = items->IsObject() ? _graph.Find(items->object) : nullptr;
        if (!storage || storage->kind != NrbfObject::Kind::Array) {
            Fail(NrbfError::Malformed, "a list's items are no array");
        }
        // The sign is tested first, so the cast to unsigned is exact. With a storage of 4, a size
        // of 3 takes the first three items, while -1 and 5 both fail.
        if (size->signedValue < 0 || static_cast<std::uint64_t>(size->signedValue) > storage->values.size()) {
            Fail(NrbfError::Malformed, "a list's size " + std::to_string(size->signedValue) +
                                           " does not fit its storage of " + std::to_string(storage->values.size()));
        }
        // The storage is reached without passing through Convert, so it is put on the path by
        // hand. The list and its storage thus count as one level of depth.
        if (!_onPath.insert(storage->id).second) {
            Fail(NrbfError::Cycle, "the object " + std::to_string(storage->id) + " contains itself");
        }
        Json result = ConvertItems(storage->values, static_cast<size_t>(size->signedValue), depth);
        _onPath.erase(storage->id);
        return result;
    }

    Json ConvertDictionary(const NrbfObject& dictionary, int depth) {
        Json result = Json::MakeObject();
        const NrbfValue* pairs = _graph.Member(dictionary, "KeyValuePairs");
        // A dictionary that was never filled can be written without its pairs, so their absence
        // means empty, unlike a list's missing items.
        if (!pairs || pairs->IsNull()) {
            return result;
        }
        const NrbfObject* storage = pairs->IsObject() ? _graph.Find(pairs->object) : nullptr;
        if (!storage || storage->kind != NrbfObject::Kind::Array) {
            Fail(NrbfError::Malformed, "a dictionary's pairs are no array");
        }
        // Keys are compared as the text they become, so the number 1 and the text "1" count as the
        // same key and fail the read instead of one replacing the other.
        std::unordered_set<std::string> keys;
        for (const NrbfValue& pair : storage->values) {
            const Json entry = Convert(pair, depth + 1);
            const Json* key = entry.Find("key");
            if (!key || !entry.Find("value")) {
                Fail(NrbfError::Malformed, "a dictionary holds something other than pairs");
            }
            const std::string text = KeyText(*key);
            if (!keys.insert(text).second) {
                Fail(NrbfError::Malformed, "a dictionary holds the key " + text + " twice");
            }
            result.Set(text, entry.At("value"));
        }
        return result;
    }

    // Works on the converted key, so a character counts as text and an enumeration as its number.
    // A null, a list or a record used as a key fails.
    static std::string KeyText(const Json& key) {
        if (key.IsString()) {
            return key.AsString();
        }
        if (key.IsInteger()) {
            return std::to_string(key.AsInt64());
        }
        Fail(NrbfError::WrongType, "a dictionary's key is neither text nor a whole number");
    }

    /// The fields of a record, by the names that its table knows.
    ///
    /// A formatter may write a base's protected field twice, under its plain name and as "Base+field"; both are the
    /// one field, and the first is kept. A member that comes twice under one name is no such thing.
    Json RecordFields(const NrbfObject& object) {
        const NrbfClass& type = _graph.ClassOf(object);
        Json fields = Json::MakeObject();
        std::unordered_set<std::string> inherited;
        for (size_t index = 0; index < type.memberNames.size(); ++index) {
            const std::string& member = type.memberNames[index];
            const std::string name = FieldName(*type.binding.record, member);
            const bool isInherited = name != member;
            // "_id" and "Base+_id" may come in either order, and the later one is skipped without
            // being converted. "_id" followed by "_id" fails.
            if (fields.Find(name)) {
                if (isInherited || inherited.contains(name)) {
                    continue;
                }
                Fail(NrbfError::Malformed, "the class " + type.name + " has the member " + name + " twice");
            }
            if (isInherited) {
                inherited.insert(name);
            }
            // The depth starts afresh at 1 for each record, since Make counts the records
            // themselves.
            fields.Set(name, Convert(object.values[index], 1));
        }
        return fields;
    }

    // A described field with the whole name wins; otherwise the part after the last plus is used.
    // The last one matters for nested classes: "Outer+Inner+field" gives "field".
    static std::string FieldName(const TypeInfo& record, const std::string& member) {
        const size_t plus = member.rfind('+');
        if (plus == std::string::npos) {
            return member;
        }
        for (const TypeInfo::Ancestor& ancestor : record.Lineage()) {
            for (const FieldInfo& field : ancestor.description->fields) {
                if (field.name == member) {
                    return member;
                }
            }
        }
        return member.substr(plus + 1);
    }

    ContentReader::OwnedObject Make(ContentReader& reader, const Json& json, const std::type_info& base) {
        const Json* id = json.Find(ObjectIdKey);
        // A plain FormatError, not Record: this is a mismatch in one field, which the reader can
        // report itself and ReadRoot turns into WrongType.
        if (!id) {
            throw FormatError("a value that is no record stands where a " + TypeInfo::For(base).Name() +
                              " is expected");
        }
        const NrbfObject& object = *_graph.Find(static_cast<std::int32_t>(id->AsInt64()));
        // A record already made is shared if its fields are complete. If they are still being
        // read, the reference comes from inside it: in A to B to A, A is found here while B is
        // being filled.
        if (const auto made = _byId.find(object.id); made != _byId.end()) {
            if (_inProgress.contains(object.id)) {
                Record(NrbfError::Cycle, "the object " + std::to_string(object.id) + " contains itself");
            }
            return {made->second, true};
        }
        // With a limit of 64, a record asked for while 64 others are being filled fails.
        if (static_cast<int>(_inProgress.size()) >= _limits.maxDepth) {
            Record(NrbfError::TooDeep, "records nest deeper than " + std::to_string(_limits.maxDepth) + " levels");
        }
        const NrbfClass& type = _graph.ClassOf(object);
        // Tested before anything is made, so a record of the wrong class never runs its binding's
        // create.
        if (!type.binding.record->IsA(base)) {
            throw FormatError("a " + type.name + " stands where a " + TypeInfo::For(base).Name() + " is expected");
        }
        Ref<Object> record = type.binding.create ? type.binding.create() : type.binding.record->Create();
        // Entered before the fields are read; otherwise a reference back to this record would make
        // it anew without end instead of being found as a cycle.
        _byId.emplace(object.id, record);
        // An owner is listed before the records first made while its fields are read, and the
        // hooks later run in that order. The class pointer refers into the graph, which must
        // therefore outlive this list.
        _made.emplace_back(record, &type);
        _inProgress.insert(object.id);
        try {
            reader.ReadFields(RecordFields(object), *record);
        } catch (const MappingFailure& failure) {
            Record(failure.error, failure.message);
        }
        // From here on another reference to this record is sharing, not a cycle.
        _inProgress.erase(object.id);
        return {record, true};
    }

    /// Keeps the first failure of the graph's shape, which the content reader would otherwise take for a mistake in
    /// one field, and stops this branch.
    [[noreturn]] void Record(NrbfError error, std::string message) {
        if (!_failure) {
            _failure = MappingFailure{error, message};
        }
        throw FormatError(message);
    }

    const NrbfGraph& _graph;
    NrbfLimits _limits;
    // Conversions left for the whole read, shared by all records.
    size_t _budget;
    // Platform objects and arrays now being converted.
    std::unordered_set<std::int32_t> _onPath;
    // Records whose fields are now being read; its size serves as their nesting depth.
    std::unordered_set<std::int32_t> _inProgress;
    // Holds each record by its object id, so that every later reference gets the same instance.
    std::unordered_map<std::int32_t, Ref<Object>> _byId;
    std::vector<std::pair<Ref<Object>, const NrbfClass*>> _made;
    std::optional<MappingFailure> _failure;
};

NrbfRecordsResult Failed(NrbfError error, std::string message) {
    Log::Warning("The binary-formatter stream cannot be read: " + message + ".");
    return {error, std::move(message), nullptr};
}

} // namespace

NrbfRecordsResult ReadNrbfRecords(ByteView bytes, const NrbfTypeBinder& binder, const std::type_info& rootType,
                                  const NrbfLimits& limits) {
    NrbfReadResult read = ReadNrbf(bytes, binder, limits);
    // Returned without Failed, because ReadNrbf logs its own failures and the line would appear
    // twice.
    if (!read.Succeeded()) {
        return {read.error, std::move(read.message), nullptr};
    }
    RecordMapper mapper(read.graph, limits);
    Ref<Object> root;
    try {
        root = mapper.ReadRoot();
    } catch (const MappingFailure& failure) {
        return Failed(failure.error, failure.message);
    }
    // The reader was asked for a plain Object, so the caller's type is checked here, before any
    // hook runs.
    if (!root || !root->GetType().IsA(rootType)) {
        return Failed(NrbfError::WrongType, "the stream's root is a " + (root ? root->GetType().Name() : "nothing") +
                                                ", not a " + TypeInfo::For(rootType).Name());
    }
    // Reached only when the whole read has succeeded, so a hook may rely on the records its own
    // record refers to having their fields read, though their hooks may not have run yet.
    for (const auto& [record, type] : mapper.Made()) {
        if (type->binding.afterReading) {
            type->binding.afterReading(*record);
        }
    }
    return {NrbfError::None, {}, root};
}

} // namespace Quill::Trellis
