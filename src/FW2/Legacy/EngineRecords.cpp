/*
 * Fills the stored fields of legacy records from the engine's JSON, led by each record's own field
 * table. DescribeForEngine gives every own field a codec, and the codec's Read enters
 * ReadStreamValue with that field's type and slot. From there values, lists and dictionaries are
 * read by recursion, while records go back to the content reader. A misfit ends in a FormatError,
 * and fields read before it stay filled.
 */
#include "FW2/Legacy/EngineRecords.h"

#include "Engine/Core/Errors.h"
#include "Engine/Reflection/ContentReader.h"
#include "Engine/Text/NumberText.h"

#include <memory>
#include <unordered_map>

namespace Quill::FW2::Legacy {

QUILL_REGISTER(Record, Engine::Object);

namespace {

// Cuts the shown value so that a large list or object does not swamp the message: a dump of 100
// characters becomes 40 and three dots.
[[noreturn]] void Mismatch(const Engine::Json& value, const ValueType& type) {
    std::string shown = value.Dump();
    if (shown.size() > 40) {
        shown = shown.substr(0, 40) + "...";
    }
    throw Engine::FormatError(shown + " does not fit a stored field of " + Engine::EnumName(type.kind));
}

// Declared early because this function and ReadFieldsByName call each other.
void ReadStreamValue(Engine::ContentReader& reader, const Engine::Json& json, const ValueType& type, void* slot);

// Tries the exact whole-number forms before the double, which holds every whole number only up to
// 2^53: read as a double, 9007199254740993 would become 9007199254740992.
void ReadNumber(const Engine::Json& json, const ValueType& type, void* slot) {
    std::uint64_t whole = 0;
    if (json.IsInteger()) {
        return StoreInteger(type, slot, json.AsInt64());
    }
    if (json.TryGetUnsigned(whole)) {
        return StoreUnsigned(type, slot, whole);
    }
    StoreReal(type, slot, json.AsDouble());
}

// JSON keys are text whatever the dictionary's key type, so any key type but a string is parsed
// back: "12" becomes the number 12, and "x" throws.
DictionaryKey StreamKey(const std::string& text, const ValueType& keyType) {
    if (keyType.kind == ValueKind::String) {
        return {.text = text};
    }
    std::int64_t number = 0;
    if (!Engine::TryParse(text, number)) {
        throw Engine::FormatError("the dictionary key \"" + text + "\" is no number");
    }
    return {.number = number};
}

// Walks the field table, not the JSON, so a member that no field names is ignored and a field
// without a member keeps what it held.
void ReadFieldsByName(Engine::ContentReader& reader, const Engine::Json& json, const RecordType& type, void* self) {
    for (const FieldInfo& field : type.Fields()) {
        if (const Engine::Json* member = json.Find(field.name)) {
            ReadStreamValue(reader, *member, *field.type, field.locate(self));
        }
    }
}

/// The stream's reader hands values in the engine's JSON: lists as arrays, dictionaries as objects keyed by the
/// key's text, records as objects that the content reader makes, and 64-bit unsigned values beyond the signed
/// range as text.
void ReadStreamValue(Engine::ContentReader& reader, const Engine::Json& json, const ValueType& type, void* slot) {
    // Null unsets a link or a text. Any other kind keeps the value already in its slot, which for
    // a zeroed record is zero.
    if (json.IsNull()) {
        if (type.IsLink()) {
            type.setObject(slot, nullptr);
        } else if (type.kind == ValueKind::String) {
            *static_cast<std::optional<std::string>*>(slot) = std::nullopt;
        }
        return;
    }
    switch (type.kind) {
    case ValueKind::Boolean:
        if (!json.IsBool()) {
            Mismatch(json, type);
        }
        *static_cast<bool*>(slot) = json.AsBool();
        return;
    case ValueKind::String:
        if (!json.IsString()) {
            Mismatch(json, type);
        }
        *static_cast<std::optional<std::string>*>(slot) = json.AsString();
        return;
    case ValueKind::DateTime:
        *static_cast<Engine::DateTime*>(slot) = Engine::DateTime::FromJson(json);
        return;
    case ValueKind::Record:
        // A record is an object of its own that the slot points to, unlike the Value case below,
        // whose fields are filled in place inside the slot.
        type.setObject(slot, reader.ReadOwned(json, *type.recordClass).Get());
        return;
    case ValueKind::Value:
        if (!json.IsObject()) {
            Mismatch(json, type);
        }
        return ReadFieldsByName(reader, json, type.record(), slot);
    case ValueKind::List: {
        if (!json.IsArray()) {
            Mismatch(json, type);
        }
        // The list is filled before the slot is pointed at it, so an item that throws leaves the
        // slot as it was.
        const Engine::Ref<Engine::Object> list = type.createEmpty();
        for (const Engine::Json& item : json.Items()) {
            // The entry is appended first and then read into, so a null item still takes a place:
            // [1, null, 3] gives three entries.
            ReadStreamValue(reader, item, *type.element, type.append(list.Get()));
        }
        type.setObject(slot, list.Get());
        return;
    }
    case ValueKind::Dictionary: {
        if (!json.IsObject()) {
            Mismatch(json, type);
        }
        const Engine::Ref<Engine::Object> dictionary = type.createEmpty();
        for (const auto& [key, value] : json.Members()) {
            ReadStreamValue(reader, value, *type.element, type.add(dictionary.Get(), StreamKey(key, *type.key)));
        }
        type.setObject(slot, dictionary.Get());
        return;
    }
    // The number kinds share the code after the switch.
    default:
        break;
    }
    // Must come before the number test below, which would refuse the text form:
    // "18446744073709551615" is read here and stored whole.
    if (json.IsString() && type.kind == ValueKind::UInt64) {
        std::uint64_t whole = 0;
        if (!Engine::TryParse(json.AsString(), whole)) {
            Mismatch(json, type);
        }
        return StoreUnsigned(type, slot, whole);
    }
    if (!json.IsNumber()) {
        Mismatch(json, type);
    }
    ReadNumber(json, type, slot);
}

/// One stored field's type seen by the engine's tables. The previous version's records are only ever read.
class StreamValueCodec final : public Engine::Codec {
public:
    explicit StreamValueCodec(const ValueType& type) : _type(type) {}

    void Read(Engine::ContentReader& reader, const Engine::Json& json, void* value) const override {
        ReadStreamValue(reader, json, _type, value);
    }
    Engine::Json Write(const void*) const override {
        throw Engine::NotSupportedError("The previous version's records are read, never written.");
    }
    void Copy(Engine::Cloner&, const void*, void*) const override {
        throw Engine::NotSupportedError("The previous version's records are read, never copied.");
    }

private:
    // Held by reference, so the type must outlive the codec.
    const ValueType& _type;
};

// Keeps one codec for each type, found by the type's address. The static map owns them, so the
// pointers put into descriptions stay valid, and growth of the map does not move a codec.
const Engine::Codec& CodecOf(const ValueType& type) {
    static std::unordered_map<const ValueType*, std::unique_ptr<StreamValueCodec>> codecs;
    std::unique_ptr<StreamValueCodec>& codec = codecs[&type];
    if (!codec) {
        codec = std::make_unique<StreamValueCodec>(type);
    }
    return *codec;
}

} // namespace

// Only the class's own fields are given, as inherited ones belong to the base's description:
// VenueStatsSaveData adds just its collector counts.
void DescribeForEngine(const RecordType& type, Engine::TypeInfo::Description& description) {
    for (const FieldInfo* field : type.OwnFields()) {
        description.fields.push_back({field->name, &CodecOf(*field->type), field->locateInClass});
    }
}

} // namespace Quill::FW2::Legacy
