#pragma once

#include "Engine/Core/Json.h"
#include "FW2/Legacy/RecordType.h"

#include <unordered_map>
#include <vector>

namespace Quill::FW2 {

/// How the previous version's records meet the backend's JSON: by their stored field names, with enumerations as
/// numbers, numbers that may come as text, and dictionaries as objects or as lists of "key" and "value" pairs.
/// Anything that does not fit its field fails the read with `FormatError`; nothing is cut to fit.
class LegacyPlayerSaveDataSerializerStrategy final {
public:
    /// The members written, and those read: a record's fields but the private ones of its bases. Each table is
    /// made on a type's first use and kept.
    const std::vector<const Legacy::FieldInfo*>& GetterValueFactory(const Legacy::RecordType& type) const;
    const std::vector<const Legacy::FieldInfo*>& SetterValueFactory(const Legacy::RecordType& type) const;

    /// Converts one parsed value into the slot of a value of that type.
    void DeserializeObject(const Engine::Json& value, const Legacy::ValueType& type, void* slot) const;
    Engine::Json SerializeObject(const Legacy::ValueType& type, const void* slot) const;

private:
    void ReadText(const std::string& text, const Legacy::ValueType& type, void* slot) const;
    void ReadNumber(const Engine::Json& value, const Legacy::ValueType& type, void* slot) const;
    void ReadObject(const Engine::Json& value, const Legacy::ValueType& type, void* slot) const;
    void ReadArray(const Engine::Json& value, const Legacy::ValueType& type, void* slot) const;
    void ReadPairs(const Engine::Json& value, const Legacy::ValueType& type, void* slot) const;
    void ReadFields(const Engine::Json& value, const Legacy::RecordType& type, void* self) const;
    Engine::Json WriteFields(const Legacy::RecordType& type, void* self) const;
    Engine::Json WriteDictionary(const Legacy::ValueType& type, const Engine::Object& dictionary) const;
    /// A record, list or dictionary that a slot refers to; null for none.
    Engine::Json WriteReferenced(const Legacy::ValueType& type, Engine::Object* object) const;

    mutable std::unordered_map<const Legacy::RecordType*, std::vector<const Legacy::FieldInfo*>> _members;
};

} // namespace Quill::FW2
