/*
 * Turns a parsed NRBF graph into legacy records, by walking from the root and letting the type of
 * each slot decide what the stream may put there. Fill is the centre: primitives are stored
 * directly, and objects go on to the methods for texts, lists, dictionaries and records, which
 * call Fill again for their contents. Objects already made are kept by their id, so that two
 * references give one object, and those still being filled are marked, so that a cycle fails.
 * Memory is charged to a budget before it is taken. Any misfit throws, and the hooks that follow
 * reading run only once the whole graph is filled.
 */
#include "FW2/Migration/Readers/LegacyRecordFiller.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Time/DateTime.h"
#include "FW2/Legacy/RecordType.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataSerializationBinder.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::FW2 {

namespace {

using Legacy::ValueKind;

// Compared as prefixes, because the name of a closed generic goes on with its arguments after the
// number.
constexpr std::string_view ListClass = "System.Collections.Generic.List`1";
constexpr std::string_view DictionaryClass = "System.Collections.Generic.Dictionary`2";

/// What a list or a dictionary takes before its entries: the object, its count and its storage's own bookkeeping.
constexpr std::size_t CollectionSize = 64;

[[noreturn]] void Fail(const std::string& message) {
    throw Trellis::SerializationError(message);
}

// Besides naming the type, this tells which member of an NrbfValue to read: signedValue for these,
// unsignedValue for those of IsUnsigned.
bool IsSigned(NrbfPrimitive type) {
    return type == NrbfPrimitive::SByte || type == NrbfPrimitive::Int16 || type == NrbfPrimitive::Int32 ||
           type == NrbfPrimitive::Int64;
}

bool IsUnsigned(NrbfPrimitive type) {
    return type == NrbfPrimitive::Byte || type == NrbfPrimitive::UInt16 || type == NrbfPrimitive::UInt32 ||
           type == NrbfPrimitive::UInt64;
}

/// The stored 64 bits of a date-time: the ticks below, the kind in the top two (1 for UTC, 2 and 3 for local time).
Engine::DateTime DateTimeOf(std::uint64_t stored) {
    // The mask drops the top two bits, which hold the kind: 0x4000000000000001 gives 1 tick, and
    // shifted right by 62 gives kind 1, UTC.
    const auto ticks = static_cast<std::int64_t>(stored & 0x3fffffffffffffffULL);
    if (ticks > Engine::DateTime::MaxTicks) {
        Fail("a date-time lies beyond the year 9999");
    }
    const std::uint64_t kind = stored >> 62;
    return Engine::DateTime(ticks, kind == 0   ? Engine::DateTimeKind::Unmarked
                                   : kind == 1 ? Engine::DateTimeKind::Utc
                                               : Engine::DateTimeKind::Local);
}

/// Runs a store of the records' own, which reports a value out of its field's range as a `FormatError`.
template <class Store>
void Storing(Store store) {
    // Both kinds of error become the one that callers of the filler expect. A link to an object of
    // the wrong type arrives as the InvalidCastError.
    try {
        store();
    } catch (const Engine::FormatError& error) {
        Fail(error.what());
    } catch (const Engine::InvalidCastError& error) {
        Fail(error.what());
    }
}

/// A member that a base class declared: the stream names it "Base+field", for a protected field too.
const Legacy::FieldInfo* FindMember(const Legacy::RecordType& type, const std::string& name) {
    // The full name is tried first. Otherwise, for "Item+_id", the part before the plus must be
    // the name of one of the type's bases, and "_id" is then looked up on the type itself. A name
    // that matches nothing gives null, which FillMembers takes as a member to skip.
    if (const Legacy::FieldInfo* field = type.FindStreamMember(name)) {
        return field;
    }
    const size_t plus = name.find('+');
    if (plus == std::string::npos) {
        return nullptr;
    }
    const std::string_view owner = std::string_view(name).substr(0, plus);
    for (const Legacy::RecordType* base = type.Base(); base; base = base->Base()) {
        if (base->Name() == owner) {
            return type.FindStreamMember(name.substr(plus + 1));
        }
    }
    return nullptr;
}

} // namespace

Ref<Legacy::Record> LegacyRecordFiller::ReadRoot(const Legacy::RecordType& expected) {
    const NrbfObject* root = _graph.Root();
    if (!root || root->kind != NrbfObject::Kind::Class) {
        Fail("the stream's root is no record");
    }
    const Legacy::RecordType& type = RecordTypeOf(*root);
    if (!type.IsA(expected)) {
        Fail("the stream's root is a " + std::string(type.Name()) + ", not a " + std::string(expected.Name()));
    }
    Ref<Legacy::Record> record = ReadRecord(expected, *root, 0);
    // Run last, so that a hook finds every record filled, including those it links to, and so that
    // a failed read runs none. Each record was listed once, when it was made, with an owner ahead
    // of the records first met inside it.
    for (const auto& [made, madeType] : _records) {
        madeType->AfterReading(*made);
    }
    return record;
}

// The one entry for any value in any slot. The depth grows with each level of members, elements
// and entries, so a deeply nested stream ends in an error instead of exhausting the stack.
void LegacyRecordFiller::Fill(const Legacy::ValueType& type, void* slot, const NrbfValue& value, int depth) {
    if (depth > MaxDepth) {
        Fail("records nest deeper than " + std::to_string(MaxDepth) + " levels");
    }
    if (value.IsNull()) {
        // Only texts and links can be empty. A null for a number, a date or a truth value fails
        // here, whereas the JSON reader turns it into a default.
        if (type.kind == ValueKind::String) {
            static_cast<std::optional<std::string>*>(slot)->reset();
        } else if (type.IsLink()) {
            type.setObject(slot, nullptr);
        } else {
            Fail("a null stands where a value is expected");
        }
        return;
    }
    if (value.kind == NrbfValue::Kind::Primitive) {
        FillPrimitive(type, slot, value);
        return;
    }
    FillFromObject(type, slot, ObjectOf(value), depth);
}

// Stores a value that the stream holds in place. Dates are settled first, as they fit no other
// kind of slot and accept nothing else.
void LegacyRecordFiller::FillPrimitive(const Legacy::ValueType& type, void* slot, const NrbfValue& value) {
    if (type.kind == ValueKind::DateTime) {
        if (value.type != NrbfPrimitive::DateTime) {
            Fail("a number stands where a date-time is expected");
        }
        *static_cast<Engine::DateTime*>(slot) = DateTimeOf(value.unsignedValue);
        return;
    }
    const bool isNumber = type.IsInteger() || type.kind == ValueKind::Boolean || type.kind == ValueKind::Enumeration ||
                          type.kind == ValueKind::Single || type.kind == ValueKind::Double;
    if (!isNumber) {
        Fail("a primitive stands where a text, a list or a record is expected");
    }
    const bool isFlag = value.type == NrbfPrimitive::Boolean;
    // Either both sides are truth values or neither is: a Boolean field refuses the number 1, and
    // an Int32 field refuses true.
    if ((type.kind == ValueKind::Boolean) != isFlag) {
        Fail("a truth value and a number stand for each other");
    }
    // After the enumeration's case, the store is chosen by the stream's type, as that decides
    // which member of the value is filled; the store then fits it to the field. An Int32 of the
    // stream may therefore fill an Int64 field.
    Storing([&] {
        if (type.kind == ValueKind::Enumeration) {
            if (!IsSigned(value.type) && !IsUnsigned(value.type)) {
                Fail("an enumeration holds something other than a whole number");
            }
            const std::int64_t number =
                IsSigned(value.type) ? value.signedValue : static_cast<std::int64_t>(value.unsignedValue);
            if (number < INT32_MIN || number > INT32_MAX) {
                Fail("an enumeration's number " + std::to_string(number) + " does not fit 32 bits");
            }
            type.setNumber(slot, static_cast<std::int32_t>(number));
        } else if (isFlag || IsSigned(value.type) || value.type == NrbfPrimitive::TimeSpan) {
            // A truth value and a time span are read from signedValue as well, the latter as a
            // plain number.
            Legacy::StoreInteger(type, slot, value.signedValue);
        } else if (IsUnsigned(value.type) || value.type == NrbfPrimitive::Char) {
            // A character is stored by its code, like an unsigned number.
            Legacy::StoreUnsigned(type, slot, value.unsignedValue);
        } else if (value.type == NrbfPrimitive::Single || value.type == NrbfPrimitive::Double) {
            Legacy::StoreReal(type, slot, value.realValue);
        } else {
            Fail("a date or a decimal stands where a number is expected");
        }
    });
}

// The order of the tests matters: a text is settled first, then a list, which may come as a bare
// array, and only after that must the object be a class.
void LegacyRecordFiller::FillFromObject(const Legacy::ValueType& type, void* slot, const NrbfObject& object,
                                        int depth) {
    if (object.kind == NrbfObject::Kind::String) {
        if (type.kind != ValueKind::String) {
            Fail("a text stands where something else is expected");
        }
        const std::string_view text = _graph.Text(object.text);
        // Charged before the copy is made, so that a text too large for the budget is never
        // allocated.
        Spend(text.size());
        *static_cast<std::optional<std::string>*>(slot) = std::string(text);
        return;
    }
    if (type.kind == ValueKind::List) {
        FillList(type, slot, object, depth);
        return;
    }
    if (object.kind != NrbfObject::Kind::Class) {
        Fail("an array stands where something other than a list is expected");
    }
    const NrbfClass& streamClass = _graph.ClassOf(object);
    if (type.kind == ValueKind::Dictionary) {
        FillDictionary(type, slot, object, depth);
    } else if (type.kind == ValueKind::Record) {
        // A record is an object of its own and may be shared through links, so ReadRecord looks it
        // up or makes it. A Value below is filled in place instead: it has no link, is not entered
        // among the made objects and gets no hooks.
        const Ref<Legacy::Record> record = ReadRecord(type.record(), object, depth);
        Storing([&] { type.setObject(slot, record.Get()); });
    } else if (type.kind == ValueKind::Value) {
        FillMembers(type.record(), slot, object, depth);
    } else if (streamClass.memberNames.size() == 1 && streamClass.memberNames[0] == "value__") {
        // An enumeration in place, which a number field may also hold.
        Fill(type, slot, object.values.at(0), depth + 1);
    } else {
        Fail("an instance of " + streamClass.name + " stands where a value is expected");
    }
}

// Links the slot to a list or dictionary made earlier for the same object. Storing is needed
// because the second slot may be of another collection type than the one it was made for.
bool LegacyRecordFiller::TryStoreShared(const Legacy::ValueType& type, void* slot, const NrbfObject& object) {
    Ref<Object> shared;
    if (!TryGetShared(object, shared)) {
        return false;
    }
    Storing([&] { type.setObject(slot, shared.Get()); });
    return true;
}

// Accepts two forms: a bare array, whose values are all elements, and an instance of the list
// class, whose elements are the first "_size" values of its "_items" array.
void LegacyRecordFiller::FillList(const Legacy::ValueType& type, void* slot, const NrbfObject& object, int depth) {
    if (TryStoreShared(type, slot, object)) {
        return;
    }
    const std::vector<NrbfValue>* items = &object.values;
    size_t count = object.values.size();
    if (object.kind == NrbfObject::Kind::Class) {
        if (!_graph.ClassOf(object).name.starts_with(ListClass)) {
            Fail("an instance of " + _graph.ClassOf(object).name + " stands where a list is expected");
        }
        const NrbfValue* storage = _graph.Member(object, "_items");
        const NrbfValue* size = _graph.Member(object, "_size");
        if (!storage || !size || size->kind != NrbfValue::Kind::Primitive || size->type != NrbfPrimitive::Int32) {
            Fail("a list lacks its items or its size");
        }
        const NrbfObject* array = storage->IsObject() ? &ObjectOf(*storage) : nullptr;
        if (!array || array->kind != NrbfObject::Kind::Array) {
            Fail("a list's items are no array");
        }
        // The storage may be longer than the list: a size of 3 over 4 stored values reads three
        // and leaves the spare one, while a size of 5 fails. The negative case is tested first, as
        // the cast would turn it into a huge number.
        if (size->signedValue < 0 || static_cast<std::uint64_t>(size->signedValue) > array->values.size()) {
            Fail("a list's size " + std::to_string(size->signedValue) + " does not fit its storage of " +
                 std::to_string(array->values.size()));
        }
        items = &array->values;
        count = static_cast<size_t>(size->signedValue);
    }
    Spend(CollectionSize);
    const Ref<Object> list = type.createEmpty();
    Storing([&] { type.setObject(slot, list.Get()); });
    // Entered before the elements are read and marked as being filled meanwhile: a reference from
    // inside the list fails, and one met afterwards shares it. A failure leaves the mark behind,
    // which does no harm to the result, as the whole read ends.
    _made.emplace(object.id, list);
    _filling.insert(object.id);
    for (size_t index = 0; index < count; ++index) {
        // Charged element by element, before each append: ten elements of 8 bytes cost 64 + 80 =
        // 144 in all, besides what they link to.
        Spend(type.element->size);
        // The slot from append is used before the next append to this list. Nothing nested can
        // append in between, because a reference back to the list is refused.
        Fill(*type.element, type.append(list.Get()), (*items)[index], depth + 1);
    }
    _filling.erase(object.id);
}

// Reads the stored form of a dictionary, an array of pair objects under "KeyValuePairs", and adds
// the entries one by one.
void LegacyRecordFiller::FillDictionary(const Legacy::ValueType& type, void* slot, const NrbfObject& object,
                                        int depth) {
    if (TryStoreShared(type, slot, object)) {
        return;
    }
    if (!_graph.ClassOf(object).name.starts_with(DictionaryClass)) {
        Fail("an instance of " + _graph.ClassOf(object).name + " stands where a dictionary is expected");
    }
    Spend(CollectionSize);
    const Ref<Object> dictionary = type.createEmpty();
    Storing([&] { type.setObject(slot, dictionary.Get()); });
    _made.emplace(object.id, dictionary);
    const NrbfValue* pairs = _graph.Member(object, "KeyValuePairs");
    // Absent or null pairs mean an empty dictionary, which is already linked and entered by now.
    if (!pairs || pairs->IsNull()) {
        return;
    }
    const NrbfObject& array = ObjectOf(*pairs);
    if (array.kind != NrbfObject::Kind::Array) {
        Fail("a dictionary's pairs are no array");
    }
    _filling.insert(object.id);
    for (const NrbfValue& pairValue : array.values) {
        const NrbfObject& pair = ObjectOf(pairValue);
        const NrbfValue* key = _graph.Member(pair, "key");
        const NrbfValue* value = _graph.Member(pair, "value");
        if (!key || !value) {
            Fail("a dictionary holds something other than pairs");
        }
        Spend(type.key->size + type.element->size);
        // The key is read in full before the entry is added, so a bad key fails without leaving an
        // entry. The entry's slot is filled next, before another entry is added.
        const Legacy::DictionaryKey stored = KeyOf(*key, depth + 1);
        void* entry = nullptr;
        Storing([&] { entry = type.add(dictionary.Get(), stored); });
        Fill(*type.element, entry, *value, depth + 1);
    }
    _filling.erase(object.id);
}

// Gives the record for an object, made on the first reference and shared on later ones. Both ways
// check the class, since two fields of different types may refer to the same object.
Ref<Legacy::Record> LegacyRecordFiller::ReadRecord(const Legacy::RecordType& expected, const NrbfObject& object,
                                                   int depth) {
    Ref<Object> shared;
    if (TryGetShared(object, shared)) {
        const Ref<Legacy::Record> record = shared.As<Legacy::Record>();
        if (!record || !record->GetRecordType().IsA(expected)) {
            Fail("the object " + std::to_string(object.id) + " stands where a " + std::string(expected.Name()) +
                 " is expected");
        }
        return record;
    }
    const Legacy::RecordType& type = RecordTypeOf(object);
    // A class derived from the expected one is welcome, and the record is then made as that class.
    // A value type is refused, as it exists only inside an owner.
    if (!type.IsA(expected) || type.IsValue()) {
        Fail("a " + std::string(type.Name()) + " stands where a " + std::string(expected.Name()) + " is expected");
    }
    Spend(type.Size());
    // Zeroed, then prepared by BeforeReading, then filled: a member that the stream lacks keeps
    // what these two steps left, so swapping them with the filling would overwrite values that
    // were read.
    const Ref<Legacy::Record> record = type.CreateZeroed();
    type.BeforeReading(*record);
    // Entered before its members are read, so that a member that leads back to this record is
    // recognised and refused instead of being read without end.
    _made.emplace(object.id, record);
    _records.emplace_back(record, &type);
    _filling.insert(object.id);
    FillMembers(type, record.Get(), object, depth);
    _filling.erase(object.id);
    return record;
}

void LegacyRecordFiller::FillMembers(const Legacy::RecordType& type, void* self, const NrbfObject& object, int depth) {
    if (object.kind != NrbfObject::Kind::Class) {
        Fail("something other than a record stands where a " + std::string(type.Name()) + " is expected");
    }
    // The names belong to the class and the values to the object, matched by position. The
    // stream's members drive the loop, so their order need not be that of the type's fields.
    const std::vector<std::string>& names = _graph.ClassOf(object).memberNames;
    for (size_t index = 0; index < names.size(); ++index) {
        // A member that this version does not keep is passed over, as the previous version's reader did.
        if (const Legacy::FieldInfo* field = FindMember(type, names[index])) {
            Fill(*field->type, field->locate(self), object.values[index], depth + 1);
        }
    }
}

// Reduces a key to a text or a 64-bit number. It calls itself without passing through Fill, so it
// has to check the depth on its own.
Legacy::DictionaryKey LegacyRecordFiller::KeyOf(const NrbfValue& key, int depth) {
    if (depth > MaxDepth) {
        Fail("records nest deeper than " + std::to_string(MaxDepth) + " levels");
    }
    if (key.kind == NrbfValue::Kind::Primitive && IsSigned(key.type)) {
        return {.number = key.signedValue};
    }
    // An unsigned number above 9223372036854775807 does not fit the key's signed number and falls
    // through to the failure at the end.
    if (key.kind == NrbfValue::Kind::Primitive && IsUnsigned(key.type) &&
        key.unsignedValue <= static_cast<std::uint64_t>(INT64_MAX)) {
        return {.number = static_cast<std::int64_t>(key.unsignedValue)};
    }
    if (key.IsObject()) {
        const NrbfObject& object = ObjectOf(key);
        if (object.kind == NrbfObject::Kind::String) {
            const std::string_view text = _graph.Text(object.text);
            // The key is copied into its entry once more.
            Spend(text.size() * 2);
            return {.text = std::string(text)};
        }
        // An enumeration used as a key is an object with its number in "value__"; that number is
        // read as a key in turn.
        if (const NrbfValue* number = _graph.Member(object, "value__")) {
            return KeyOf(*number, depth + 1);
        }
    }
    Fail("a dictionary's key is neither a text nor a whole number");
}

const Legacy::RecordType& LegacyRecordFiller::RecordTypeOf(const NrbfObject& object) const {
    // The cast holds for a graph read with LegacyPlayerSaveDataSerializationBinder, whose bindings
    // point to rows of its table. A row without a record belongs to an enumeration and is refused.
    const auto* legacy = static_cast<const LegacyStreamType*>(_graph.ClassOf(object).binding.type);
    if (object.kind != NrbfObject::Kind::Class || !legacy || !legacy->record) {
        Fail("an instance of " + _graph.ClassOf(object).name + " stands where a record is expected");
    }
    return *legacy->record();
}

// Covers both a value that is no reference and a reference whose object the graph does not hold.
const NrbfObject& LegacyRecordFiller::ObjectOf(const NrbfValue& value) const {
    const NrbfObject* object = value.IsObject() ? _graph.Find(value.object) : nullptr;
    if (!object) {
        Fail("a value stands where an object is expected");
    }
    return *object;
}

void LegacyRecordFiller::Spend(std::size_t bytes) {
    // Compared before subtracting, because the unsigned budget would wrap round to a huge one.
    // With 100 bytes left, 64 pass and leave 36, and a further 40 fail.
    if (bytes > _budget) {
        Fail("its records would take more memory than a player's file of its size ever needs");
    }
    _budget -= bytes;
}

// False means that the object has not been made yet and the caller should make it. An object found
// but still being filled is a cycle, and fails rather than being handed out half read.
bool LegacyRecordFiller::TryGetShared(const NrbfObject& object, Ref<Object>& shared) const {
    const auto found = _made.find(object.id);
    if (found == _made.end()) {
        return false;
    }
    if (_filling.contains(object.id)) {
        Fail("the object " + std::to_string(object.id) + " contains itself");
    }
    shared = found->second;
    return true;
}

} // namespace Quill::FW2
