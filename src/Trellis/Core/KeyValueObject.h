#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/Fwd.h"

#include <string>

namespace Quill::Trellis {

/// An object that can restore itself from its text.
class IFromStringable : public virtual Object {
public:
    virtual void FromString(const std::string& fromString) = 0;
};

/// A named value that designers set, such as a scene parameter. It is stored as tagged text, as in
/// `{"key": "tab", "serializedValue": ":i:2"}`; content may write `{"key": "tab", "value": 2}` instead.
class KeyValueObject {
public:
    static void Describe(TypeBuilder<KeyValueObject>& type);

    /// The value's text as an integer, a float or a bool, whichever it is first; otherwise that text.
    static KeyValueObject CreateParsed(std::string key, const AnyValue& value);

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    const AnyValue& Value() const { return _value; }
    /// Takes nothing, an int, a float, a bool, a text or an object of a registered class; logs and refuses the rest.
    void SetValue(AnyValue value);
    /// An object is copied deeply.
    AnyValue ValueCopy() const;

    // A value of another kind is converted through its text; what does not parse reads as 0 or false.
    std::string StringValue() const;
    int IntValue() const;
    float FloatValue() const;
    bool BoolValue() const;

    void SetStringValue(std::string value) { _value = std::move(value); }
    void SetIntValue(int value) { _value = value; }
    void SetFloatValue(float value) { _value = value; }
    void SetBoolValue(bool value) { _value = value; }

private:
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    std::string _key;
    AnyValue _value;
    std::string _serializedValue;
};

} // namespace Quill::Trellis
