#include "Trellis/Core/PropertyType.h"

#include "Engine/Application.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Global.h"

#include <string>

namespace Quill::Trellis {

namespace {

struct PropertyTypeTables {
    OrderedMap<std::string_view, const PropertyType*> byName;
    OrderedMap<std::type_index, const PropertyType*> byType;
    OrderedMap<int, const PropertyType*> byValue;
};

} // namespace

QUILL_ON_STARTUP(AfterFirstScene, PropertyType::PopulateCollections);

const PropertyType PropertyType::Object("Object", typeid(Engine::Object), 0);
const PropertyType PropertyType::Int("Int", typeid(int), 1);
const PropertyType PropertyType::Float("Float", typeid(float), 2);
const PropertyType PropertyType::String("String", typeid(std::string), 3);
const PropertyType PropertyType::Bool("Bool", typeid(bool), 4);
const std::array<const PropertyType*, 5> PropertyType::LIST = {&String, &Int, &Float, &Bool, &Object};

void PropertyType::PopulateCollections() {
    PropertyTypeTables& tables = Global<PropertyTypeTables>();
    for (const PropertyType* member : LIST) {
        tables.byName[member->Name()] = member;
        tables.byType[member->Type()] = member;
        tables.byValue[member->Value()] = member;
    }
}

std::vector<std::string_view> PropertyType::ToNames() {
    return Global<PropertyTypeTables>().byName.Keys();
}

std::vector<std::type_index> PropertyType::ToTypes() {
    return Global<PropertyTypeTables>().byType.Keys();
}

std::vector<int> PropertyType::ToValues() {
    return Global<PropertyTypeTables>().byValue.Keys();
}

const PropertyType* PropertyType::FromName(std::string_view name) {
    return Global<PropertyTypeTables>().byName.GetOrDefault(name);
}

const PropertyType* PropertyType::FromValue(int value) {
    return Global<PropertyTypeTables>().byValue.GetOrDefault(value);
}

const PropertyType* PropertyType::FromType(std::type_index type) {
    return Global<PropertyTypeTables>().byType.GetOrDefault(type, FromValue(Object.Value()));
}

bool PropertyType::TryGetFromName(std::string_view name, const PropertyType*& found) {
    return Global<PropertyTypeTables>().byName.TryGet(name, found);
}

bool PropertyType::TryGetFromValue(int value, const PropertyType*& found) {
    return Global<PropertyTypeTables>().byValue.TryGet(value, found);
}

bool PropertyType::TryGetFromType(std::type_index type, const PropertyType*& found) {
    return Global<PropertyTypeTables>().byType.TryGet(type, found);
}

bool PropertyType::HasType(std::type_index type) {
    return Global<PropertyTypeTables>().byType.Contains(type);
}

} // namespace Quill::Trellis
