#include "Trellis/Core/KeyValueObject.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/Cloner.h"

namespace Quill::Trellis {

namespace {

constexpr std::string_view IntTag = ":i:";
constexpr std::string_view FloatTag = ":f:";
constexpr std::string_view BoolTag = ":b:";
constexpr std::string_view StringTag = ":s:";
constexpr std::string_view ObjectTag = ":o:";

/// Empty for a value that cannot be stored as text.
std::string_view TagOfValue(const AnyValue& value) {
    if (value.Is<int>()) {
        return IntTag;
    }
    if (value.Is<float>()) {
        return FloatTag;
    }
    if (value.Is<bool>()) {
        return BoolTag;
    }
    if (value.Is<std::string>()) {
        return StringTag;
    }
    return value.Is<Handle<IFromStringable>>() ? ObjectTag : "";
}

std::string TextOfValue(const AnyValue& value) {
    if (value.Is<int>()) {
        return ToText(value.Get<int>());
    }
    if (value.Is<float>()) {
        return ToText(value.Get<float>());
    }
    if (value.Is<bool>()) {
        return ToText(value.Get<bool>());
    }
    if (value.Is<std::string>()) {
        return value.Get<std::string>();
    }
    Handle<Object> object;
    return value.TryGet(object) ? object->ToString() : std::string();
}

template <class T>
T ParsedOrZero(std::string_view text) {
    T parsed{};
    TryParse(text, parsed);
    return parsed;
}

template <class T>
T ConvertedValue(const AnyValue& value) {
    return value.Is<T>() ? value.Get<T>() : ParsedOrZero<T>(TextOfValue(value));
}

std::string TaggedTextOf(const Json& value) {
    switch (value.GetKind()) {
    case Json::Kind::Null:
        return "";
    case Json::Kind::Integer:
        return std::string(IntTag) + ToText(value.AsInt());
    case Json::Kind::Real:
        return std::string(FloatTag) + value.Dump();
    case Json::Kind::Bool:
        return std::string(BoolTag) + ToText(value.AsBool());
    default:
        return std::string(StringTag) + value.AsString();
    }
}

Json ExpandPlainValue(const Json& written) {
    Json expanded = written;
    if (const Json* value = written.Find("value")) {
        expanded.Set("serializedValue", TaggedTextOf(*value));
        expanded.Remove("value");
    }
    return expanded;
}

} // namespace

void KeyValueObject::Describe(TypeBuilder<KeyValueObject>& type) {
    type.Field<&KeyValueObject::_key>("key")
        .Field<&KeyValueObject::_serializedValue>("serializedValue")
        .Shorthand(ExpandPlainValue)
        .BeforeSave<&KeyValueObject::OnBeforeSerialize>()
        .AfterLoad<&KeyValueObject::OnAfterDeserialize>();
}

KeyValueObject KeyValueObject::CreateParsed(std::string key, const AnyValue& value) {
    KeyValueObject created;
    created._key = std::move(key);
    if (value.IsNull()) {
        return created;
    }
    const std::string text = TextOfValue(value);
    if (int integer = 0; TryParse(text, integer)) {
        created._value = integer;
    } else if (float real = 0.0f; TryParse(text, real)) {
        created._value = real;
    } else if (bool flag = false; TryParse(text, flag)) {
        created._value = flag;
    } else {
        created._value = text;
    }
    return created;
}

void KeyValueObject::SetValue(AnyValue value) {
    if (!value.IsNull() && TagOfValue(value).empty() && !TypeInfo::For(value.HeldType()).IsRegistered()) {
        Log::Error("Tried to set value to a non-serializable type.");
        return;
    }
    _value = std::move(value);
}

AnyValue KeyValueObject::ValueCopy() const {
    Handle<Object> object;
    return _value.TryGet(object) ? AnyValue(Clone(*object)) : _value;
}

std::string KeyValueObject::StringValue() const {
    return TextOfValue(_value);
}

int KeyValueObject::IntValue() const {
    return ConvertedValue<int>(_value);
}

float KeyValueObject::FloatValue() const {
    return ConvertedValue<float>(_value);
}

bool KeyValueObject::BoolValue() const {
    return ConvertedValue<bool>(_value);
}

void KeyValueObject::OnBeforeSerialize() {
    const std::string_view tag = TagOfValue(_value);
    if (_value.IsNull() || !tag.empty()) {
        _serializedValue = std::string(tag) + TextOfValue(_value);
    }
}

void KeyValueObject::OnAfterDeserialize() {
    if (_serializedValue.empty()) {
        return;
    }
    const std::string tag = _serializedValue.substr(0, IntTag.size());
    const std::string text = _serializedValue.substr(tag.size());
    if (tag == IntTag) {
        _value = ParsedOrZero<int>(text);
    } else if (tag == FloatTag) {
        _value = ParsedOrZero<float>(text);
    } else if (tag == BoolTag) {
        _value = ParsedOrZero<bool>(text);
    } else if (tag == StringTag) {
        _value = text;
    } else if (Handle<IFromStringable> object; _value.TryGet(object)) {
        // With its tag, which such objects expect.
        object->FromString(_serializedValue);
    }
}

} // namespace Quill::Trellis
