/*
 * Keeps named floats and colours in two maps, and moves them to and from a single JSON object. A
 * name that was never set is not an error: reading it gives a default and stores nothing, so
 * `IsEmpty` stays true.
 */
#include "Engine/Graphics/Materials/MaterialProperties.h"

#include "Engine/Reflection/Serialization.h"

namespace Quill::Engine {

MaterialProperties MaterialProperties::FromJson(const Json& json) {
    MaterialProperties properties;
    for (const Json::Member& member : json.Members()) {
        // The kind of value picks the map: 0.5 becomes a float, and whatever is no number is read
        // as a colour.
        if (member.value.IsNumber()) {
            properties.SetFloat(member.key, member.value.AsFloat());
        } else {
            properties.SetColor(member.key, ReadJson<Color>(member.value));
        }
    }
    return properties;
}

Json MaterialProperties::ToJson() const {
    Json json = WriteJson(floats);
    for (const auto& [name, color] : colors) {
        json.Set(name, WriteJson(color));
    }
    return json;
}

float MaterialProperties::GetFloat(std::string_view name) const {
    if (const auto found = floats.find(name); found != floats.end()) {
        return found->second;
    }
    // These three show the whole picture at 1, so 0 would hide or blacken it. Any other name,
    // known or not, reads as 0.
    const bool startsFull = name == MaterialProperty::Brightness || name == MaterialProperty::Fill ||
                            name == MaterialProperty::RevealProgress;
    return startsFull ? 1.0f : 0.0f;
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    floats.insert_or_assign(std::string(name), value);
}

Color MaterialProperties::GetColor(std::string_view name) const {
    const auto found = colors.find(name);
    return found != colors.end() ? found->second : Color::White();
}

void MaterialProperties::SetColor(std::string_view name, Color value) {
    colors.insert_or_assign(std::string(name), value);
}

} // namespace Quill::Engine
