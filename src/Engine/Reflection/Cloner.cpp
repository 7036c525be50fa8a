#include "Engine/Reflection/Cloner.h"

#include "Engine/Reflection/Codec.h"

namespace Quill::Engine {

Object* Cloner::Counterpart(Object* object) const {
    const auto copy = _copies.find(object);
    return copy != _copies.end() ? copy->second : object;
}

void Cloner::CopyFields(const TypeInfo& type, const void* from, void* to) {
    for (const TypeInfo::Ancestor& ancestor : type.Lineage()) {
        void* source = ancestor.Locate(const_cast<void*>(from));
        void* destination = ancestor.Locate(to);
        if (ancestor.description->beforeSave) {
            ancestor.description->beforeSave(source);
        }
        for (const FieldInfo& field : ancestor.description->fields) {
            field.codec->Copy(*this, field.locate(source), field.locate(destination));
        }
    }
    for (const TypeInfo::Ancestor& ancestor : type.Lineage()) {
        if (ancestor.description->afterLoad) {
            ancestor.description->afterLoad(ancestor.Locate(to));
        }
    }
}

void Cloner::CopyFields(const Object& from, Object& to) {
    CopyFields(from.GetType(), dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to));
}

Ref<Object> Cloner::CloneOwned(const Object& original) {
    if (const auto known = _copies.find(&original); known != _copies.end()) {
        return known->second;
    }
    const Ref<Object> copy = original.GetType().Create();
    Pair(original, *copy);
    CopyFields(original, *copy);
    return copy;
}

} // namespace Quill::Engine
