/*
 * Writes an object to JSON by walking its lineage, bases first, and reads it back through a
 * ContentReader whose problems are thrown together at the end.
 */
#include "Engine/Reflection/Serialization.h"

namespace Quill::Engine {

Json WriteFields(const TypeInfo& type, const void* instance) {
    Json json = Json::MakeObject();
    for (const TypeInfo::Ancestor& ancestor : type.Lineage()) {
        void* part = ancestor.Locate(const_cast<void*>(instance));
        // Runs just before this ancestor's own fields are written, so a subclass's hook comes too
        // late to change what its bases have written.
        if (ancestor.description->beforeSave) {
            ancestor.description->beforeSave(part);
        }
        for (const FieldInfo& field : ancestor.description->fields) {
            json.Set(field.name, field.codec->Write(field.locate(part)));
        }
    }
    return json;
}

Json WriteFields(const Object& object) {
    // The cast yields the address of the whole object, where the upcasts of GetType's lineage must
    // start.
    return WriteFields(object.GetType(), dynamic_cast<const void*>(&object));
}

Json WriteWithType(const Object& object) {
    const TypeInfo& type = object.GetType();
    // TryNamed gives null when several classes share the short name, and then the full name is
    // written.
    const bool isNameUnique = TypeInfo::TryNamed(type.Name()) == &type;
    std::vector<Json::Member> members = WriteFields(object).Members();
    members.insert(members.begin(), {std::string(TypeKey), isNameUnique ? type.Name() : type.FullName()});
    return Json::MakeObject(std::move(members));
}

void ReadFields(const Json& json, Object& object, UnknownFields unknownFields) {
    ContentReader reader(unknownFields);
    reader.ReadFields(json, object);
    reader.ThrowProblems();
}

} // namespace Quill::Engine
