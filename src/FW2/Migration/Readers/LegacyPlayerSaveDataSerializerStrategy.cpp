/*
 * Walks a type description and a JSON value side by side, reading JSON into legacy records or
 * writing records back as JSON. DeserializeObject and SerializeObject each handle one slot, and
 * the helpers for records, lists and dictionaries call back into them for nested slots. A slot is
 * untyped memory, so the ValueType passed along must describe what really lies there. The only
 * state is the table of fields per record type, which const methods fill on demand, so one
 * instance must not be used by two threads at once.
 */
#include "FW2/Migration/Readers/LegacyPlayerSaveDataSerializerStrategy.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"

#include <cmath>

namespace Quill::FW2 {
namespace {

using Legacy::ValueKind;
using Legacy::ValueType;

/// Date texts as the backend's writer left them, all read as UTC.
constexpr std::string_view DatePatterns[] = {"yyyy-MM-ddTHH:mm:ss.FFFFFFFZ", "yyyy-MM-ddTHH:mm:ssZ",
                                             "yyyy-MM-ddTHH:mm:ssK"};

// The quoted value is cut because it may be a whole nested object: a dump of 500 bytes shows its
// first 40 and three dots.
[[noreturn]] void Mismatch(const Engine::Json& value, const ValueType& type) {
    std::string shown = value.Dump();
    if (shown.size() > 40) {
        shown = shown.substr(0, 40) + "...";
    }
    throw Engine::FormatError(shown + " does not fit a field of " + Engine::EnumName(type.kind));
}

// Enumerations count as numeric because Clear and ReadNumber store them through the same calls as
// plain numbers. ReadText has to exclude them again.
bool IsNumeric(const ValueType& type) {
    return type.IsInteger() || type.kind == ValueKind::Single || type.kind == ValueKind::Double ||
           type.kind == ValueKind::Enumeration;
}

// What a JSON null means for each kind: links and texts become empty, while numbers, truth values
// and dates, which have no null, fall back to zero, false or the default date.
void Clear(const ValueType& type, void* slot) {
    if (type.IsLink()) {
        type.setObject(slot, nullptr);
    } else if (type.kind == ValueKind::String) {
        *static_cast<std::optional<std::string>*>(slot) = std::nullopt;
    } else if (type.kind == ValueKind::Boolean) {
        *static_cast<bool*>(slot) = false;
    } else if (type.kind == ValueKind::DateTime) {
        *static_cast<Engine::DateTime*>(slot) = {};
    } else if (IsNumeric(type)) {
        Legacy::StoreInteger(type, slot, 0);
    }
}

// Keys other than text travel as one 64-bit number, so enumerations and all widths of integer
// share this path: the text "12" and the number 12 both give 12. Text is parsed as it stands,
// without the trimming that ReadText does.
Legacy::DictionaryKey KeyFrom(const Engine::Json& key, const ValueType& keyType) {
    if (keyType.kind == ValueKind::String) {
        if (!key.IsString()) {
            Mismatch(key, keyType);
        }
        return {.text = key.AsString()};
    }
    std::int64_t number = 0;
    // A temporary Int64 type, so that a real number used as a key goes through StoreReal just as
    // one meant for a field does.
    const ValueType wide{.kind = ValueKind::Int64};
    if (key.IsString()) {
        std::int64_t parsed = 0;
        if (!Engine::TryParse(key.AsString(), parsed)) {
            Mismatch(key, keyType);
        }
        number = parsed;
    } else if (key.IsInteger()) {
        number = key.AsInt64();
    } else if (key.IsNumber()) {
        Legacy::StoreReal(wide, &number, key.AsDouble());
    } else {
        // A null ends here too: a key, unlike a value, cannot be cleared.
        Mismatch(key, keyType);
    }
    return {.number = number};
}

// The inverse of KeyFrom, but for four kinds only. A dictionary with another kind of key needs a
// case here, or writing it throws even though KeyFrom would accept its keys.
Engine::Json KeyToJson(const ValueType& keyType, const void* key) {
    switch (keyType.kind) {
    case ValueKind::String:
        // A key is a plain string, whereas a text field is an optional one, so the two need
        // different casts.
        return *static_cast<const std::string*>(key);
    case ValueKind::Enumeration:
        return keyType.getNumber(key);
    case ValueKind::UInt16:
        return static_cast<int>(*static_cast<const std::uint16_t*>(key));
    case ValueKind::Int32:
        return static_cast<int>(*static_cast<const std::int32_t*>(key));
    default:
        throw Engine::InvalidOperationError("No stored dictionary has keys of " + Engine::EnumName(keyType.kind) + ".");
    }
}

// An empty text and an absent one stay distinct: "" is written as a text, an absent one as null,
// which Clear turns back into an absent one.
Engine::Json WriteText(const std::optional<std::string>& text) {
    return text ? Engine::Json(*text) : Engine::Json();
}

/// Always in universal time, in the first of the patterns that the reader takes.
Engine::Json WriteDate(const Engine::DateTime& time) {
    // The pattern ends in Z and the reader takes every date as UTC, so a local time written
    // unconverted would come back as another moment.
    const Engine::DateTime utc = time.Kind() == Engine::DateTimeKind::Utc ? time : time.ToUniversalTime();
    return utc.ToString(DatePatterns[0]);
}

} // namespace

// The entry is inserted first and filled after, so a type without fields gets an empty table and
// is not scanned again. The returned reference survives later insertions, because an unordered_map
// does not move its elements. ReadFields and WriteFields depend on that: they loop over one table
// while nested records add others. The key is the type's address, so a RecordType must outlive the
// strategy.
const std::vector<const Legacy::FieldInfo*>&
LegacyPlayerSaveDataSerializerStrategy::SetterValueFactory(const Legacy::RecordType& type) const {
    auto [entry, isNew] = _members.try_emplace(&type);
    if (isNew) {
        for (const Legacy::FieldInfo& field : type.Fields()) {
            if (!field.isBasePrivate) {
                entry->second.push_back(&field);
            }
        }
    }
    return entry->second;
}

const std::vector<const Legacy::FieldInfo*>&
LegacyPlayerSaveDataSerializerStrategy::GetterValueFactory(const Legacy::RecordType& type) const {
    // Records are read and written by the same fields.
    return SetterValueFactory(type);
}

// Chooses by the form of the JSON first; each helper then rejects the kinds of slot that such a
// form cannot fill.
void LegacyPlayerSaveDataSerializerStrategy::DeserializeObject(const Engine::Json& value, const ValueType& type,
                                                               void* slot) const {
    // Tested before the switch because ReadArray takes lists only: for a dictionary, [{"key": 1,
    // "value": 2}] is one entry, not a sequence of one object.
    if (type.kind == ValueKind::Dictionary && value.IsArray()) {
        return ReadPairs(value, type, slot);
    }
    switch (value.GetKind()) {
    case Engine::Json::Kind::Null:
        return Clear(type, slot);
    case Engine::Json::Kind::String:
        return ReadText(value.AsString(), type, slot);
    case Engine::Json::Kind::Bool:
        // A JSON truth value fits a Boolean slot alone; it is not turned into text, as ReadNumber
        // does with a number.
        if (type.kind != ValueKind::Boolean) {
            Mismatch(value, type);
        }
        *static_cast<bool*>(slot) = value.AsBool();
        return;
    case Engine::Json::Kind::Integer:
    case Engine::Json::Kind::Real:
        return ReadNumber(value, type, slot);
    case Engine::Json::Kind::Object:
        return ReadObject(value, type, slot);
    case Engine::Json::Kind::Array:
        return ReadArray(value, type, slot);
    }
}

void LegacyPlayerSaveDataSerializerStrategy::ReadText(const std::string& text, const ValueType& type,
                                                      void* slot) const {
    // A text field keeps the text as it came; the trimming below is for truth values and numbers.
    if (type.kind == ValueKind::String) {
        *static_cast<std::optional<std::string>*>(slot) = text;
        return;
    }
    if (type.kind == ValueKind::DateTime) {
        // The patterns are tried in order and the first match ends the search, with the date
        // already parsed into the slot.
        for (const std::string_view pattern : DatePatterns) {
            if (Engine::DateTime::TryParseExact(text, pattern, *static_cast<Engine::DateTime*>(slot))) {
                return;
            }
        }
        Mismatch(Engine::Json(text), type);
    }
    if (type.kind == ValueKind::Boolean) {
        if (!Engine::TryParse(Engine::Trim(text), *static_cast<bool*>(slot))) {
            Mismatch(Engine::Json(text), type);
        }
        return;
    }
    // A number written as text, in the invariant culture; an enumeration's name is no number and fails.
    if (!IsNumeric(type) || type.kind == ValueKind::Enumeration) {
        // For an enumeration even the text "3" is refused, while KeyFrom takes "3" as the key of a
        // dictionary keyed by an enumeration.
        Mismatch(Engine::Json(text), type);
    }
    const std::string trimmed = Engine::Trim(text);
    std::int64_t whole = 0;
    std::uint64_t wholeUnsigned = 0;
    double real = 0.0;
    // Whole numbers are tried before reals, since a double would round those beyond 2^53.
    // "18446744073709551615" overflows the signed parse and is taken by the unsigned one; "1.5"
    // fails both and is read as a real.
    if (Engine::TryParse(trimmed, whole)) {
        return Legacy::StoreInteger(type, slot, whole);
    }
    if (Engine::TryParse(trimmed, wholeUnsigned)) {
        return Legacy::StoreUnsigned(type, slot, wholeUnsigned);
    }
    if (Engine::TryParse(trimmed, real)) {
        return Legacy::StoreReal(type, slot, real);
    }
    Mismatch(Engine::Json(text), type);
}

void LegacyPlayerSaveDataSerializerStrategy::ReadNumber(const Engine::Json& value, const ValueType& type,
                                                        void* slot) const {
    // A text field accepts a number as its JSON spelling, so 17 becomes "17".
    if (type.kind == ValueKind::String) {
        *static_cast<std::optional<std::string>*>(slot) = value.Dump();
        return;
    }
    // Boolean is not numeric, so 1 is refused there rather than read as true.
    if (!IsNumeric(type)) {
        Mismatch(value, type);
    }
    std::uint64_t whole = 0;
    // The same order as in ReadText, for the same reason: 9007199254740993 would lose its last
    // digit as a double.
    if (value.IsInteger()) {
        return Legacy::StoreInteger(type, slot, value.AsInt64());
    }
    if (value.TryGetUnsigned(whole)) {
        return Legacy::StoreUnsigned(type, slot, whole);
    }
    Legacy::StoreReal(type, slot, value.AsDouble());
}

void LegacyPlayerSaveDataSerializerStrategy::ReadObject(const Engine::Json& value, const ValueType& type,
                                                        void* slot) const {
    if (type.kind == ValueKind::Dictionary) {
        // Members are named by text, so only a dictionary keyed by text is stored this way.
        if (type.key->kind != ValueKind::String) {
            Mismatch(value, type);
        }
        // The dictionary is built apart and linked last, so a member that does not fit leaves the
        // slot with what it held. Records, lists and pairs follow the same order.
        const Engine::Ref<Engine::Object> dictionary = type.createEmpty();
        for (const auto& [key, member] : value.Members()) {
            DeserializeObject(member, *type.element, type.add(dictionary.Get(), {.text = key}));
        }
        type.setObject(slot, dictionary.Get());
        return;
    }
    // A Value lies inside its owner, so its fields are read straight into the slot; a Record is an
    // object of its own that the slot links to.
    if (type.kind == ValueKind::Value) {
        return ReadFields(value, type.record(), slot);
    }
    if (type.kind != ValueKind::Record) {
        Mismatch(value, type);
    }
    const Legacy::RecordType& recordType = type.record();
    // A new record is made even if the slot already links to one, so nothing of the earlier record
    // is merged in.
    const Engine::Ref<Legacy::Record> record = recordType.Create();
    ReadFields(value, recordType, record.Get());
    type.setObject(slot, record.Get());
}

// The type's fields drive the loop, so JSON members without a matching field are ignored. A field
// whose member is absent keeps its present value, whereas an explicit null goes through Clear.
void LegacyPlayerSaveDataSerializerStrategy::ReadFields(const Engine::Json& value, const Legacy::RecordType& type,
                                                        void* self) const {
    for (const Legacy::FieldInfo* field : SetterValueFactory(type)) {
        if (const Engine::Json* member = value.Find(field->name)) {
            DeserializeObject(*member, *field->type, field->locate(self));
        }
    }
}

void LegacyPlayerSaveDataSerializerStrategy::ReadArray(const Engine::Json& value, const ValueType& type,
                                                       void* slot) const {
    // An array meant for a dictionary has already gone to ReadPairs.
    if (type.kind != ValueKind::List) {
        Mismatch(value, type);
    }
    const Engine::Ref<Engine::Object> list = type.createEmpty();
    for (const Engine::Json& item : value.Items()) {
        DeserializeObject(item, *type.element, type.append(list.Get()));
    }
    type.setObject(slot, list.Get());
}

void LegacyPlayerSaveDataSerializerStrategy::ReadPairs(const Engine::Json& value, const ValueType& type,
                                                       void* slot) const {
    const Engine::Ref<Engine::Object> dictionary = type.createEmpty();
    for (const Engine::Json& pair : value.Items()) {
        const Engine::Json* key = pair.Find("key");
        const Engine::Json* entry = pair.Find("value");
        // A pair that lacks either part is skipped without failing the read. A "value" that is
        // present but null still makes an entry, with its slot cleared.
        if (!key || !entry) {
            continue;
        }
        DeserializeObject(*entry, *type.element, type.add(dictionary.Get(), KeyFrom(*key, *type.key)));
    }
    type.setObject(slot, dictionary.Get());
}

Engine::Json LegacyPlayerSaveDataSerializerStrategy::SerializeObject(const ValueType& type, const void* slot) const {
    switch (type.kind) {
    case ValueKind::Boolean:
        return *static_cast<const bool*>(slot);
    case ValueKind::Byte:
        return static_cast<int>(*static_cast<const std::uint8_t*>(slot));
    case ValueKind::Int16:
        return static_cast<int>(*static_cast<const std::int16_t*>(slot));
    case ValueKind::UInt16:
        return static_cast<int>(*static_cast<const std::uint16_t*>(slot));
    case ValueKind::Int32:
        return static_cast<int>(*static_cast<const std::int32_t*>(slot));
    case ValueKind::UInt32:
        // Widened to 64 bits because 4294967295 does not fit an int.
        return static_cast<std::int64_t>(*static_cast<const std::uint32_t*>(slot));
    case ValueKind::Int64:
        return *static_cast<const std::int64_t*>(slot);
    case ValueKind::UInt64:
        // Keeps numbers above the signed range intact; ReadNumber takes them back through
        // TryGetUnsigned.
        return Engine::Json::FromUnsigned(*static_cast<const std::uint64_t*>(slot));
    case ValueKind::Single:
        return *static_cast<const float*>(slot);
    case ValueKind::Double:
        return *static_cast<const double*>(slot);
    case ValueKind::String:
        return WriteText(*static_cast<const std::optional<std::string>*>(slot));
    case ValueKind::DateTime:
        return WriteDate(*static_cast<const Engine::DateTime*>(slot));
    case ValueKind::Enumeration:
        return type.getNumber(slot);
    case ValueKind::Value:
        // WriteFields takes a mutable pointer because it hands it to locate, but it only reads
        // through it.
        return WriteFields(type.record(), const_cast<void*>(slot));
    case ValueKind::Record:
    case ValueKind::List:
    case ValueKind::Dictionary:
        break;
    }
    // The three kinds that are links leave the switch and share one null check.
    return WriteReferenced(type, type.getObject(slot));
}

Engine::Json LegacyPlayerSaveDataSerializerStrategy::WriteReferenced(const ValueType& type,
                                                                     Engine::Object* object) const {
    if (!object) {
        return {};
    }
    if (type.kind == ValueKind::Record) {
        // The fields are those of the declared type, matching ReadObject, which creates a record
        // of the declared type.
        return WriteFields(type.record(), static_cast<Legacy::Record*>(Engine::CheckedCast<Legacy::Record>(object)));
    }
    if (type.kind == ValueKind::Dictionary) {
        return WriteDictionary(type, *object);
    }
    // Only a list is left by now.
    Engine::Json items = Engine::Json::MakeArray();
    for (std::size_t index = 0; index < type.count(object); ++index) {
        items.Add(SerializeObject(*type.element, type.at(object, index)));
    }
    return items;
}

// Each field in the table is written, absent ones as null, so reading the result back clears them
// instead of leaving the defaults that Create gave.
Engine::Json LegacyPlayerSaveDataSerializerStrategy::WriteFields(const Legacy::RecordType& type, void* self) const {
    Engine::Json object = Engine::Json::MakeObject();
    for (const Legacy::FieldInfo* field : GetterValueFactory(type)) {
        object.Set(field->name, SerializeObject(*field->type, field->locate(self)));
    }
    return object;
}

Engine::Json LegacyPlayerSaveDataSerializerStrategy::WriteDictionary(const ValueType& type,
                                                                     const Engine::Object& dictionary) const {
    // Text keys make an object; any other key a list of pairs, the one form that reads back.
    struct Writing {
        const LegacyPlayerSaveDataSerializerStrategy* strategy;
        const ValueType* type;
        Engine::Json result;
    };
    const bool byText = type.key->kind == ValueKind::String;
    Writing writing{this, &type, byText ? Engine::Json::MakeObject() : Engine::Json::MakeArray()};
    // The visitor captures nothing, and its state travels through the context pointer as a
    // Writing. With Int32 keys, an entry 5 holding "a" is added as {"key": 5, "value": "a"}; with
    // text keys, "x" holding "a" becomes the member "x": "a".
    const auto visit = [](void* context, const void* key, const void* value) {
        auto& [strategy, dictionaryType, result] = *static_cast<Writing*>(context);
        Engine::Json written = strategy->SerializeObject(*dictionaryType->element, value);
        if (result.IsObject()) {
            result.Set(*static_cast<const std::string*>(key), std::move(written));
            return;
        }
        Engine::Json pair = Engine::Json::MakeObject();
        pair.Set("key", KeyToJson(*dictionaryType->key, key));
        pair.Set("value", std::move(written));
        result.Add(std::move(pair));
    };
    type.forEach(&dictionary, visit, &writing);
    // A member of a local is not moved on return by itself, so without the explicit move the whole
    // tree would be copied.
    return std::move(writing.result);
}

} // namespace Quill::FW2
