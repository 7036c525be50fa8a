/*
 * Describes each saved record at run time and stores numbers into fields whose type is known only
 * by its kind. The store functions take a signed, unsigned or real number, check it against the
 * field's range and only then write through the untyped slot, so a number that does not fit throws
 * `FormatError` and leaves the slot as it was. A `RecordType` flattens its base's fields and hooks
 * into its own when it is built. Lookups by name and the hooks around reading and writing then
 * need no walk up the bases.
 */
#include "FW2/Legacy/RecordType.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Format.h"

#include <cmath>
#include <utility>

namespace Quill::FW2::Legacy {
namespace {

// The lower bound is signed and the upper unsigned, so one pair can hold both the least 64-bit
// signed value and the greatest unsigned one.
struct IntegerRange {
    std::int64_t min;
    std::uint64_t max;
};

// Both bounds are inclusive. A flag takes only 0 and 1, so a stored 2 is refused instead of being
// read as true. Kinds without a whole-number range throw, which also keeps them from reaching
// `PutWhole`.
IntegerRange RangeOf(ValueKind kind) {
    switch (kind) {
    case ValueKind::Boolean:
    case ValueKind::Byte:
        return {0, kind == ValueKind::Boolean ? 1u : UINT8_MAX};
    case ValueKind::Int16:
        return {INT16_MIN, INT16_MAX};
    case ValueKind::UInt16:
        return {0, UINT16_MAX};
    case ValueKind::Int32:
    case ValueKind::Enumeration:
        return {INT32_MIN, INT32_MAX};
    case ValueKind::UInt32:
        return {0, UINT32_MAX};
    case ValueKind::Int64:
        return {INT64_MIN, INT64_MAX};
    case ValueKind::UInt64:
        return {0, UINT64_MAX};
    default:
        throw Engine::FormatError("a number cannot be stored in a field that holds no number");
    }
}

[[noreturn]] void ThrowOutOfRange(std::string_view value, ValueKind kind) {
    throw Engine::FormatError(std::string(value) + " is out of range for a field of " + Engine::EnumName(kind));
}

/// A number already known to be in the kind's range.
void PutWhole(const ValueType& type, void* slot, std::int64_t value, std::uint64_t unsignedValue, bool isSigned) {
    // The caller passes the same number in both forms, and `isSigned` picks the one to convert.
    // The slot must really hold the type its kind names, since the cast checks nothing.
    const auto as = [&]<class Number>() {
        *static_cast<Number*>(slot) = isSigned ? static_cast<Number>(value) : static_cast<Number>(unsignedValue);
    };
    switch (type.kind) {
    case ValueKind::Boolean:
        *static_cast<bool*>(slot) = (isSigned ? value : static_cast<std::int64_t>(unsignedValue)) != 0;
        return;
    case ValueKind::Byte:
        return as.template operator()<std::uint8_t>();
    case ValueKind::Int16:
        return as.template operator()<std::int16_t>();
    case ValueKind::UInt16:
        return as.template operator()<std::uint16_t>();
    case ValueKind::Int32:
        return as.template operator()<std::int32_t>();
    case ValueKind::UInt32:
        return as.template operator()<std::uint32_t>();
    case ValueKind::Int64:
        return as.template operator()<std::int64_t>();
    case ValueKind::UInt64:
        return as.template operator()<std::uint64_t>();
    // The enum's own type is unknown here, so the write goes through the setter the type carries.
    // The range check has already limited the value to 32 bits.
    case ValueKind::Enumeration:
        return type.setNumber(slot, static_cast<std::int32_t>(value));
    default:
        return;
    }
}

bool IsReal(ValueKind kind) {
    return kind == ValueKind::Single || kind == ValueKind::Double;
}

} // namespace

void StoreInteger(const ValueType& type, void* slot, std::int64_t value) {
    if (IsReal(type.kind)) {
        return StoreReal(type, slot, static_cast<double>(value));
    }
    const IntegerRange range = RangeOf(type.kind);
    // The upper bound is compared only for positive values, because a negative one cast to
    // unsigned would look huge. For a `Byte` field, 300 fails the upper test and -1 the lower; for
    // `Int16`, -5 passes both.
    if (value < range.min || (value > 0 && static_cast<std::uint64_t>(value) > range.max)) {
        ThrowOutOfRange(std::to_string(value), type.kind);
    }
    PutWhole(type, slot, value, static_cast<std::uint64_t>(value), true);
}

void StoreUnsigned(const ValueType& type, void* slot, std::uint64_t value) {
    if (IsReal(type.kind)) {
        return StoreReal(type, slot, static_cast<double>(value));
    }
    if (value > RangeOf(type.kind).max) {
        ThrowOutOfRange(std::to_string(value), type.kind);
    }
    PutWhole(type, slot, static_cast<std::int64_t>(value), value, false);
}

// Real fields are written directly; for other kinds the value must be whole and goes on to the
// integer functions. Thus 3.0 fits an `Int32` field and 2.5 throws. Those functions come back here
// only for real kinds, so the calls cannot loop.
void StoreReal(const ValueType& type, void* slot, double value) {
    if (type.kind == ValueKind::Single) {
        // Infinities and NaN pass through, as a float can hold them; a finite value such as 1e39
        // would overflow and is refused.
        if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
            ThrowOutOfRange(Engine::Format("{0}", value), type.kind);
        }
        *static_cast<float*>(slot) = static_cast<float>(value);
        return;
    }
    if (type.kind == ValueKind::Double) {
        *static_cast<double*>(slot) = value;
        return;
    }
    // A whole number written as a real, as some writers do; anything else would have to be cut to fit.
    if (!std::isfinite(value) || value != std::trunc(value)) {
        ThrowOutOfRange(Engine::Format("{0}", value), type.kind);
    }
    // The limit is 2 to the 64th, excluded because it no longer fits and casting it would be
    // undefined. Negative zero compares equal to zero and is stored as 0 by this branch.
    if (value >= 0 && value < 18446744073709551616.0) {
        return StoreUnsigned(type, slot, static_cast<std::uint64_t>(value));
    }
    // The limit here is included, since minus 2 to the 63rd is exactly the least 64-bit signed
    // value.
    if (value < 0 && value >= -9223372036854775808.0) {
        return StoreInteger(type, slot, static_cast<std::int64_t>(value));
    }
    ThrowOutOfRange(Engine::Format("{0}", value), type.kind);
}

// A key with text is quoted in the message; one with empty text is named by its number.
void ThrowRepeatedKey(const DictionaryKey& key) {
    const std::string name = key.text.empty() ? std::to_string(key.number) : "\"" + key.text + "\"";
    throw Engine::FormatError("the dictionary key " + name + " occurs twice");
}

// Both bounds are inclusive, and the number comes back unchanged, so a caller can narrow it to a
// key type with those bounds.
std::int64_t CheckedKeyNumber(const DictionaryKey& key, std::int64_t min, std::int64_t max) {
    if (key.number < min || key.number > max) {
        throw Engine::FormatError("the dictionary key " + std::to_string(key.number) + " is out of range");
    }
    return key.number;
}

RecordType::RecordType(Description description)
    : _name(description.name),
      _id(description.id),
      _size(description.size),
      _base(description.base),
      _create(description.create),
      _beforeReading(description.beforeReading),
      _afterReading(description.afterReading),
      _beforeWriting(description.beforeWriting),
      _afterWriting(description.afterWriting),
      _isValue(description.isValue) {
    // The base's fields come first and in its order, so an index here means the same field in the
    // base's list. The base must be complete by now, because its fields and hooks are copied.
    if (_base) {
        _fields = _base->Fields();
        for (std::size_t index = 0; index < _fields.size(); ++index) {
            // A private field of a direct base gets that base's name here; a deeper base's already has its own.
            if (_base->_ownPrivate.size() > index && _base->_ownPrivate[index]) {
                _fields[index].isBasePrivate = true;
                _fields[index].streamName = std::string(_base->Name()) + "+" + std::string(_fields[index].name);
            }
        }
        // A type's own hook replaces the inherited one and does not run in addition to it, so it
        // has to call the base's work itself if that is wanted.
        _afterReading = _afterReading ? _afterReading : _base->_afterReading;
        _beforeReading = _beforeReading ? _beforeReading : _base->_beforeReading;
        _beforeWriting = _beforeWriting ? _beforeWriting : _base->_beforeWriting;
        _afterWriting = _afterWriting ? _afterWriting : _base->_afterWriting;
    }
    // Inherited fields count as not private to this type, which stops a further derived type from
    // renaming them. A private `_x` of `A` is `_x` in `A`, `A+_x` in its child and still `A+_x` in
    // the grandchild.
    _ownPrivate.assign(_fields.size(), false);
    for (std::size_t index = 0; index < description.fields.size(); ++index) {
        FieldInfo field = std::move(description.fields[index]);
        field.streamName = std::string(field.name);
        _fields.push_back(std::move(field));
        // `access` runs parallel to `fields` and must have an entry for each of them.
        _ownPrivate.push_back(description.access[index] == FieldAccess::Private);
    }
}

// A type counts as its own kind. Types are compared by address, so there must be just one object
// for each.
bool RecordType::IsA(const RecordType& other) const {
    for (const RecordType* type = this; type; type = type->_base) {
        if (type == &other) {
            return true;
        }
    }
    return false;
}

// Expects the prefixed name for a base's private field. The result points into this type's own
// list, and is null for an unknown name.
const FieldInfo* RecordType::FindStreamMember(std::string_view name) const {
    for (const FieldInfo& field : _fields) {
        if (field.streamName == name) {
            return &field;
        }
    }
    return nullptr;
}

// Matches the bare name but passes over private fields of bases, so a derived field that shares
// its name with one of them is found without doubt.
const FieldInfo* RecordType::FindJsonMember(std::string_view name) const {
    for (const FieldInfo& field : _fields) {
        if (!field.isBasePrivate && field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

// Gives the ordinary constructor's starting values, while `CreateZeroed` gives a record with
// everything zero or absent. Both throw for a type described without a way to create it.
Engine::Ref<Record> RecordType::Create() const {
    if (!_create) {
        throw Engine::InvalidOperationError("The record " + std::string(_name) + " cannot be made on its own.");
    }
    return _create(false);
}

Engine::Ref<Record> RecordType::CreateZeroed() const {
    if (!_create) {
        throw Engine::InvalidOperationError("The record " + std::string(_name) + " cannot be made on its own.");
    }
    return _create(true);
}

// Does nothing when neither the type nor its bases gave a hook, as do the three methods below.
void RecordType::BeforeReading(Record& record) const {
    if (_beforeReading) {
        _beforeReading(record);
    }
}

void RecordType::AfterReading(Record& record) const {
    if (_afterReading) {
        _afterReading(record);
    }
}

void RecordType::BeforeWriting(Record& record) const {
    if (_beforeWriting) {
        _beforeWriting(record);
    }
}

void RecordType::AfterWriting(Record& record) const {
    if (_afterWriting) {
        _afterWriting(record);
    }
}

} // namespace Quill::FW2::Legacy
