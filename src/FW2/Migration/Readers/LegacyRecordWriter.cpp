/*
 * Turns a graph of legacy records into one binary stream in the platform formatter's layout.
 * Values held in place, such as numbers, texts, enumerations and value classes, are written where
 * they occur, while linked records, lists and dictionaries become references whose targets wait in
 * a queue. `Write` starts with the root and drains that queue, so deep links between objects do
 * not deepen the call stack. The tables of ids, texts and comparers, filled as writing goes on,
 * make repeated objects share one stored copy, and cached declarations describe each class once.
 * Values follow their declaration without names, so each writing method must emit them in exactly
 * the declared order.
 */
#include "FW2/Migration/Readers/LegacyRecordWriter.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Core/TypeNames.h"
#include "FW2/Legacy/RecordType.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataSerializationBinder.h"

namespace Quill::FW2 {

namespace {

using Legacy::ValueKind;
using Legacy::ValueType;
using Trellis::NrbfBinaryType;
using Trellis::NrbfClassDeclaration;
using Trellis::NrbfMemberType;

/// The platform's library, as its formatter names it inside a generic's arguments.
constexpr std::string_view QualifiedPlatformLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// One constant serves both the declarations and the names inside generic arguments, so the two
// cannot disagree about where an own class lives.
const std::string WrittenLibrary(LegacyPlayerSaveDataSerializationBinder::CurrentAssembly);

// Lists and dictionaries count as the platform's classes even when they hold own ones; the own
// library then appears only inside the generic's arguments.
bool IsOwnClass(const ValueType& type) {
    return type.kind == ValueKind::Enumeration || type.kind == ValueKind::Record || type.kind == ValueKind::Value;
}

// `None` doubles as the test for "not a primitive", on which declarations and values both branch.
// Enumerations fall there too, because they are stored as class instances and not as bare numbers.
// A new primitive kind needs a case here, in `NameOf` and in `PrimitiveValue`.
NrbfPrimitive PrimitiveOf(ValueKind kind) {
    switch (kind) {
    case ValueKind::Boolean:
        return NrbfPrimitive::Boolean;
    case ValueKind::Byte:
        return NrbfPrimitive::Byte;
    case ValueKind::Int16:
        return NrbfPrimitive::Int16;
    case ValueKind::UInt16:
        return NrbfPrimitive::UInt16;
    case ValueKind::Int32:
        return NrbfPrimitive::Int32;
    case ValueKind::UInt32:
        return NrbfPrimitive::UInt32;
    case ValueKind::Int64:
        return NrbfPrimitive::Int64;
    case ValueKind::UInt64:
        return NrbfPrimitive::UInt64;
    case ValueKind::Single:
        return NrbfPrimitive::Single;
    case ValueKind::Double:
        return NrbfPrimitive::Double;
    case ValueKind::DateTime:
        return NrbfPrimitive::DateTime;
    default:
        return NrbfPrimitive::None;
    }
}

// Declared ahead because it and `NameOf` call each other, which is how nested generics get their
// full names.
std::string QualifiedNameOf(const ValueType& type);

/// The class's name as the platform's formatter writes it.
std::string NameOf(const ValueType& type) {
    switch (type.kind) {
    case ValueKind::String:
        return "System.String";
    case ValueKind::Enumeration:
        return Engine::FullTypeName(*type.enumeration);
    case ValueKind::Record:
    case ValueKind::Value:
        return Engine::FullTypeName(type.record().Id());
    // The outer brackets hold the argument list and the inner ones a single argument, since a
    // qualified name has commas of its own. A list of `Int32` starts as List`1[[System.Int32,
    // mscorlib, and goes on with the rest of the library's name.
    case ValueKind::List:
        return "System.Collections.Generic.List`1[[" + QualifiedNameOf(*type.element) + "]]";
    case ValueKind::Dictionary:
        return "System.Collections.Generic.Dictionary`2[[" + QualifiedNameOf(*type.key) + "],[" +
               QualifiedNameOf(*type.element) + "]]";
    case ValueKind::Boolean:
        return "System.Boolean";
    case ValueKind::Byte:
        return "System.Byte";
    case ValueKind::Int16:
        return "System.Int16";
    case ValueKind::UInt16:
        return "System.UInt16";
    case ValueKind::Int32:
        return "System.Int32";
    case ValueKind::UInt32:
        return "System.UInt32";
    case ValueKind::Int64:
        return "System.Int64";
    case ValueKind::UInt64:
        return "System.UInt64";
    case ValueKind::Single:
        return "System.Single";
    case ValueKind::Double:
        return "System.Double";
    case ValueKind::DateTime:
        return "System.DateTime";
    }
    // The switch has no default, so a kind outside its cases ends up here instead of producing an
    // empty name.
    throw Engine::InvalidOperationError("A stored value has no kind.");
}

std::string QualifiedNameOf(const ValueType& type) {
    return NameOf(type) + ", " + (IsOwnClass(type) ? WrittenLibrary : std::string(QualifiedPlatformLibrary));
}

// A system class is declared by its name alone, while an own class also carries its library. The
// suffix goes after the complete name, generic arguments included, which is where the "[]" of an
// array type belongs.
NrbfMemberType ClassTypeOf(const ValueType& type, const std::string& suffix = {}) {
    if (IsOwnClass(type)) {
        return {.binaryType = NrbfBinaryType::Class, .className = NameOf(type) + suffix, .library = WrittenLibrary};
    }
    return {.binaryType = NrbfBinaryType::SystemClass, .className = NameOf(type) + suffix};
}

/// How a member of that type is declared: primitives in place, anything else as a record.
NrbfMemberType MemberTypeOf(const ValueType& type) {
    if (const NrbfPrimitive primitive = PrimitiveOf(type.kind); primitive != NrbfPrimitive::None) {
        return {.binaryType = NrbfBinaryType::Primitive, .primitive = primitive};
    }
    if (type.kind == ValueKind::String) {
        return {.binaryType = NrbfBinaryType::String};
    }
    return ClassTypeOf(type);
}

/// How a list's storage is declared, by its element type.
NrbfMemberType StorageTypeOf(const ValueType& element) {
    if (const NrbfPrimitive primitive = PrimitiveOf(element.kind); primitive != NrbfPrimitive::None) {
        return {.binaryType = NrbfBinaryType::PrimitiveArray, .primitive = primitive};
    }
    if (element.kind == ValueKind::String) {
        return {.binaryType = NrbfBinaryType::StringArray};
    }
    // For a list whose elements are own classes this gives the class name followed by "[]", still
    // with the own library.
    return ClassTypeOf(element, "[]");
}

NrbfMemberType Int32Member() {
    return {.binaryType = NrbfBinaryType::Primitive, .primitive = NrbfPrimitive::Int32};
}

// Sets just the tag. The caller must then fill the number field that suits the type: signed,
// unsigned or real.
NrbfValue Primitive(NrbfPrimitive type) {
    NrbfValue value;
    value.kind = NrbfValue::Kind::Primitive;
    value.type = type;
    return value;
}

// The number must fit 32 bits, for it is tagged as `Int32` without a check here.
NrbfValue Int32Value(std::int64_t number) {
    NrbfValue value = Primitive(NrbfPrimitive::Int32);
    value.signedValue = number;
    return value;
}

/// The stored 64 bits of a date-time: the ticks, and the kind in the top two (1 for UTC, 2 for local time).
std::uint64_t DateTimeBits(const Engine::DateTime& time) {
    const std::uint64_t kind = time.Kind() == Engine::DateTimeKind::Utc     ? 1
                               : time.Kind() == Engine::DateTimeKind::Local ? 2
                                                                            : 0;
    // The ticks must be non-negative and below 2^62, or they would run into the kind. A UTC time
    // with ticks t becomes 0x4000000000000000 | t, a local one 0x8000000000000000 | t, and an
    // unspecified one just t.
    return static_cast<std::uint64_t>(time.Ticks()) | (kind << 62);
}

// The slot must really hold a `Number`; the cast checks nothing, so the case that calls this has
// to match the field's declared kind.
template <class Number>
Number Read(const void* slot) {
    return *static_cast<const Number*>(slot);
}

// The kind decides both how the slot's memory is read and which number field is filled. Booleans
// go into the signed field as 1 or 0, date-times into the unsigned one as their 64 stored bits.
NrbfValue PrimitiveValue(const ValueType& type, const void* slot) {
    NrbfValue value = Primitive(PrimitiveOf(type.kind));
    switch (type.kind) {
    case ValueKind::Boolean:
        value.signedValue = Read<bool>(slot) ? 1 : 0;
        break;
    case ValueKind::Byte:
        value.unsignedValue = Read<std::uint8_t>(slot);
        break;
    case ValueKind::Int16:
        value.signedValue = Read<std::int16_t>(slot);
        break;
    case ValueKind::UInt16:
        value.unsignedValue = Read<std::uint16_t>(slot);
        break;
    case ValueKind::Int32:
        value.signedValue = Read<std::int32_t>(slot);
        break;
    case ValueKind::UInt32:
        value.unsignedValue = Read<std::uint32_t>(slot);
        break;
    case ValueKind::Int64:
        value.signedValue = Read<std::int64_t>(slot);
        break;
    case ValueKind::UInt64:
        value.unsignedValue = Read<std::uint64_t>(slot);
        break;
    case ValueKind::Single:
        value.realValue = Read<float>(slot);
        break;
    case ValueKind::Double:
        value.realValue = Read<double>(slot);
        break;
    case ValueKind::DateTime:
        value.unsignedValue = DateTimeBits(Read<Engine::DateTime>(slot));
        break;
    default:
        throw Engine::InvalidOperationError("A " + Engine::EnumName(type.kind) + " is no primitive.");
    }
    return value;
}

/// What a dictionary stores as its hash size: a prime that its entries fit, as the platform's dictionaries keep.
std::int32_t HashSizeFor(std::size_t count) {
    const auto isPrime = [](std::size_t number) {
        // Trial division can stop at the square root, because a larger divisor would be paired
        // with a smaller one already tried.
        for (std::size_t divisor = 2; divisor * divisor <= number; ++divisor) {
            if (number % divisor == 0) {
                return false;
            }
        }
        return true;
    };
    // Starting from at least 3 keeps 0 and 1 away from the test, which would accept both. A count
    // of 0 gives 3, 4 gives 5, and 8 passes over 9 and 10 to give 11.
    std::size_t size = std::max<std::size_t>(count, 3);
    while (!isPrime(size)) {
        ++size;
    }
    return static_cast<std::int32_t>(size);
}

// A text slot is an optional string, so an empty text is present and differs from a missing one.
// Dictionary keys hold a plain string and must not be passed here as texts.
bool IsAbsent(const ValueType& type, const void* slot) {
    if (type.kind == ValueKind::String) {
        return !static_cast<const std::optional<std::string>*>(slot)->has_value();
    }
    return type.IsLink() && !type.getObject(slot);
}

} // namespace

Bytes LegacyRecordWriter::Write(Legacy::Record& root) {
    // Registered before anything is written, so that a link back to the root becomes a reference
    // and not a second copy.
    _ids.emplace(&root, Trellis::NrbfWriter::RootId());
    WriteRecord(Trellis::NrbfWriter::RootId(), root);
    // Writing one entry may queue more, so the loop runs until nothing new turns up. The entry is
    // copied out first, since popping destroys the original.
    while (!_pending.empty()) {
        const Pending next = _pending.front();
        _pending.pop_front();
        // `WriteValue` queues records without a type, as a record can supply its own; a collection
        // needs the type it was reached through to know its elements.
        if (!next.type) {
            WriteRecord(next.id, *Engine::CheckedCast<Legacy::Record>(next.object));
        } else if (next.type->kind == ValueKind::List) {
            WriteList(next.id, *next.type, *next.object);
        } else {
            WriteDictionary(next.id, *next.type, *next.object);
        }
    }
    // Held back until the queue is empty, so that a hook which changes a record cannot alter data
    // still to be written. The hooks run in the order in which the records were written.
    for (Legacy::Record* record : _written) {
        record->GetRecordType().AfterWriting(*record);
    }
    return _writer.Finish();
}

// The hook comes before the members are read, so what it changes is what gets stored. An object is
// queued once, hence each linked record gets its hooks once however many links lead to it.
void LegacyRecordWriter::WriteRecord(std::int32_t id, Legacy::Record& record) {
    const Legacy::RecordType& type = record.GetRecordType();
    type.BeforeWriting(record);
    _written.push_back(&record);
    WriteMembers(id, type, typeid(record), &record);
}

// Also writes value classes, which lie inside their owner's memory; for these no hooks run and
// nothing is added to `_written`. The loop must go over the same fields in the same order as
// `DeclarationOf`.
void LegacyRecordWriter::WriteMembers(std::int32_t id, const Legacy::RecordType& type, const std::type_info& className,
                                      void* self) {
    _writer.Instance(id, DeclarationOf(type, className));
    for (const Legacy::FieldInfo& field : type.Fields()) {
        WriteValue(*field.type, field.locate(self));
    }
}

// Cached by the address of the type information, in the same table that `WriteEnumeration` uses
// for enumerations.
const NrbfClassDeclaration& LegacyRecordWriter::DeclarationOf(const Legacy::RecordType& type,
                                                              const std::type_info& id) {
    if (const auto found = _declarations.find(&id); found != _declarations.end()) {
        return found->second;
    }
    NrbfClassDeclaration declaration{.name = Engine::FullTypeName(id), .library = WrittenLibrary};
    for (const Legacy::FieldInfo& field : type.Fields()) {
        declaration.memberNames.push_back(field.streamName);
        declaration.memberTypes.push_back(MemberTypeOf(*field.type));
    }
    return _declarations.emplace(&id, std::move(declaration)).first->second;
}

// Cached by the address of the type description, so two descriptions of the same list type have an
// entry each. The names come out equal, which is why `WriteDictionary` looks comparers up by name.
const LegacyRecordWriter::Collection& LegacyRecordWriter::CollectionOf(const ValueType& type) {
    if (const auto found = _collections.find(&type); found != _collections.end()) {
        return found->second;
    }
    Collection collection;
    if (type.kind == ValueKind::List) {
        // `WriteList` relies on this order: storage, size, version.
        collection.declaration = {.name = NameOf(type),
                                  .memberNames = {"_items", "_size", "_version"},
                                  .memberTypes = {StorageTypeOf(*type.element), Int32Member(), Int32Member()}};
        return _collections.emplace(&type, std::move(collection)).first->second;
    }
    const ValueType& key = *type.key;
    const ValueType& value = *type.element;
    const std::string pair =
        "System.Collections.Generic.KeyValuePair`2[[" + QualifiedNameOf(key) + "],[" + QualifiedNameOf(value) + "]]";
    // An enumeration key takes a different comparer class from other keys. The comparer is
    // declared without members, so its instance is complete with the declaration alone.
    collection.comparer.name =
        std::string(key.kind == ValueKind::Enumeration ? "System.Collections.Generic.EnumEqualityComparer`1"
                                                       : "System.Collections.Generic.GenericEqualityComparer`1") +
        "[[" + QualifiedNameOf(key) + "]]";
    // `WriteDictionary` emits its four values in this order, the comparer and the pairs as
    // references.
    collection.declaration = {
        .name = NameOf(type),
        .memberNames = {"Version", "Comparer", "HashSize", "KeyValuePairs"},
        .memberTypes = {Int32Member(),
                        {.binaryType = NrbfBinaryType::SystemClass, .className = collection.comparer.name},
                        Int32Member(),
                        {.binaryType = NrbfBinaryType::SystemClass, .className = pair + "[]"}}};
    collection.pair = {
        .name = pair, .memberNames = {"key", "value"}, .memberTypes = {MemberTypeOf(key), MemberTypeOf(value)}};
    return _collections.emplace(&type, std::move(collection)).first->second;
}

void LegacyRecordWriter::WriteValue(const ValueType& type, const void* slot) {
    if (PrimitiveOf(type.kind) != NrbfPrimitive::None) {
        return _writer.Primitive(PrimitiveValue(type, slot));
    }
    // Has to precede the switch, whose cases dereference the optional text or the linked object
    // without asking again.
    if (IsAbsent(type, slot)) {
        return _writer.Null();
    }
    switch (type.kind) {
    case ValueKind::String:
        return WriteText(**static_cast<const std::optional<std::string>*>(slot));
    case ValueKind::Enumeration:
        return WriteEnumeration(type, type.getNumber(slot));
    case ValueKind::Value:
        // Takes a new id each time and registers none, because a value class has no identity to
        // share: two equal ones are written twice. The cast is needed since `locate` works on a
        // mutable pointer; the fields are merely read.
        return WriteMembers(_writer.NextId(), type.record(), type.record().Id(), const_cast<void*>(slot));
    case ValueKind::Record:
        return _writer.Reference(ReferenceTo(*type.getObject(slot), nullptr));
    default:
        return _writer.Reference(ReferenceTo(*type.getObject(slot), &type));
    }
}

// A key text is a plain string, whereas a member's is an optional one. Sending it through
// `WriteValue` would read the memory as the wrong type.
void LegacyRecordWriter::WriteKey(const ValueType& type, const void* slot) {
    if (type.kind == ValueKind::String) {
        return WriteText(*static_cast<const std::string*>(slot));
    }
    WriteValue(type, slot);
}

// Looks texts up by content, not by address, so two members that both hold "abc" yield one string
// and one reference to it.
void LegacyRecordWriter::WriteText(const std::string& text) {
    // Texts are values, so one written before serves again.
    if (const auto written = _texts.find(text); written != _texts.end()) {
        return _writer.Reference(written->second);
    }
    const std::int32_t id = _writer.NextId();
    _texts.emplace(text, id);
    _writer.String(id, text);
}

// Stored as an instance with the single member `value__`, the form the platform gives an
// enumeration outside a primitive field. Each occurrence has its own id, while the declaration is
// built once.
void LegacyRecordWriter::WriteEnumeration(const ValueType& type, std::int32_t number) {
    auto found = _declarations.find(type.enumeration);
    if (found == _declarations.end()) {
        NrbfClassDeclaration declaration{.name = NameOf(type),
                                         .library = WrittenLibrary,
                                         .memberNames = {"value__"},
                                         .memberTypes = {Int32Member()}};
        found = _declarations.emplace(type.enumeration, std::move(declaration)).first;
    }
    _writer.Instance(_writer.NextId(), found->second);
    _writer.Primitive(Int32Value(number));
}

// The instance refers ahead to its storage, whose id is reserved first and whose array follows
// once the three members are complete. Three elements give a size of 3, a version of 0 and an
// array of length 3.
void LegacyRecordWriter::WriteList(std::int32_t id, const ValueType& type, Engine::Object& list) {
    const ValueType& element = *type.element;
    const std::size_t count = type.count(&list);
    _writer.Instance(id, CollectionOf(type).declaration);
    const std::int32_t storage = _writer.NextId();
    _writer.Reference(storage);
    _writer.Primitive(Int32Value(static_cast<std::int64_t>(count)));
    _writer.Primitive(Int32Value(0));

    // The storage holds exactly the used part, so a list reads back with its size.
    if (const NrbfPrimitive primitive = PrimitiveOf(element.kind); primitive != NrbfPrimitive::None) {
        // Primitive elements are packed into one array, without a record or a null marker for
        // each.
        std::vector<NrbfValue> values;
        values.reserve(count);
        for (std::size_t index = 0; index < count; ++index) {
            values.push_back(PrimitiveValue(element, type.at(&list, index)));
        }
        return _writer.PrimitiveArray(storage, primitive, values);
    }
    const auto length = static_cast<std::int32_t>(count);
    if (element.kind == ValueKind::String) {
        _writer.StringArray(storage, length);
    } else {
        _writer.ClassArray(storage, length, ClassTypeOf(element));
    }
    WriteElements(type, list, count);
}

// Gathers neighbouring absent elements into a single null record with a count: null, null, x, null
// is written as two nulls, x, one null. The counts and the values together must add up to the
// array's declared length.
void LegacyRecordWriter::WriteElements(const ValueType& listType, Engine::Object& list, std::size_t count) {
    std::int32_t nulls = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const void* slot = listType.at(&list, index);
        if (IsAbsent(*listType.element, slot)) {
            ++nulls;
            continue;
        }
        if (nulls > 0) {
            // The run has to go out before the present element to keep the positions right; the
            // exchange also resets the counter for the next run.
            _writer.Null(std::exchange(nulls, 0));
        }
        WriteValue(*listType.element, slot);
    }
    // A run at the end has no element after it to trigger the write above, and without this the
    // array would fall short of its length.
    if (nulls > 0) {
        _writer.Null(nulls);
    }
}

void LegacyRecordWriter::WriteDictionary(std::int32_t id, const ValueType& type, Engine::Object& dictionary) {
    struct Entry {
        const void* key;
        const void* value;
    };
    // Collected beforehand because the entry count is written ahead of the entries. These are
    // pointers into the dictionary, which must therefore stay unchanged until the last pair is
    // written.
    std::vector<Entry> entries;
    type.forEach(
        &dictionary,
        [](void* context, const void* entryKey, const void* entryValue) {
            static_cast<std::vector<Entry>*>(context)->push_back({entryKey, entryValue});
        },
        &entries);

    // This reference stays in use through the loop below. Nothing there adds to `_collections`, as
    // nested lists and dictionaries are just queued.
    const Collection& collection = CollectionOf(type);
    _writer.Instance(id, collection.declaration);
    _writer.Primitive(Int32Value(static_cast<std::int64_t>(entries.size())));
    // The 0 is a placeholder, replaced at once for a new comparer, so that an id is taken only
    // when one is needed.
    const auto [comparerId, isNewComparer] = _comparers.try_emplace(collection.comparer.name, 0);
    if (isNewComparer) {
        comparerId->second = _writer.NextId();
    }
    _writer.Reference(comparerId->second);
    _writer.Primitive(Int32Value(HashSizeFor(entries.size())));
    const std::int32_t pairs = _writer.NextId();
    _writer.Reference(pairs);

    // The platform's comparer for the key type is one object, shared by every dictionary over that type.
    if (isNewComparer) {
        // Waits until all four members are written, since an instance placed among them would be
        // taken for a member's value.
        _writer.Instance(comparerId->second, collection.comparer);
    }
    _writer.ClassArray(pairs, static_cast<std::int32_t>(entries.size()),
                       {.binaryType = NrbfBinaryType::SystemClass, .className = collection.pair.name});
    // Each pair is an instance with its own id, and the key goes before the value as its
    // declaration says.
    for (const Entry& entry : entries) {
        _writer.Instance(_writer.NextId(), collection.pair);
        WriteKey(*type.key, entry.key);
        WriteValue(*type.element, entry.value);
    }
}

// The id is registered before the object is written, which lets cycles end: when A links to B and
// B back to A, the second link finds A's id. Identity is the address, so no object may be freed
// and its address reused while writing is under way.
std::int32_t LegacyRecordWriter::ReferenceTo(Engine::Object& object, const ValueType* type) {
    if (const auto known = _ids.find(&object); known != _ids.end()) {
        return known->second;
    }
    const std::int32_t id = _writer.NextId();
    _ids.emplace(&object, id);
    _pending.push_back({id, &object, type});
    return id;
}

} // namespace Quill::FW2
