/*
 * Validates version numbers as attributes are made or changed, and answers version questions from
 * the attributes along a class's lineage. The version of the class comes from the last entry of
 * the lineage alone, while added members are gathered from every entry.
 */
#include "Trellis/Serialization/Records/VersionAttributes.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"

#include <algorithm>

namespace Quill::Trellis {

namespace {

std::vector<VersionAddedAttribute> AddedMembersOf(const TypeInfo& type) {
    std::vector<VersionAddedAttribute> members;
    for (const TypeInfo::Ancestor& ancestor : type.Lineage()) {
        for (const AnyValue& attribute : ancestor.description->attributes) {
            if (attribute.Is<VersionAddedAttribute>()) {
                members.push_back(attribute.Get<VersionAddedAttribute>());
            }
        }
    }
    return members;
}

bool HasDescribedField(const TypeInfo& type, std::string_view name) {
    return Any(type.Lineage(), [name](const TypeInfo::Ancestor& ancestor) {
        return Any(ancestor.description->fields, [name](const FieldInfo& field) { return field.name == name; });
    });
}

} // namespace

void TypeVersionAttribute::SetVersion(int version) {
    if (version < 1) {
        throw ArgumentError("TypeVersion must be greater than or equal to 1.");
    }
    _version = version;
}

// The version goes through the setter, so a bad one fails at construction just as it does later.
VersionAddedAttribute::VersionAddedAttribute(std::string memberName, int version) : _memberName(std::move(memberName)) {
    SetVersion(version);
}

void VersionAddedAttribute::SetVersion(int version) {
    if (version < 1) {
        throw ArgumentError("VersionAdded must be greater than or equal to 1.");
    }
    _version = version;
}

int TypeExtensions::GetTypeVersion(const TypeInfo& type) {
    TypeVersionAttribute declared;
    // The last entry is the class itself, so a base's version is not inherited. Without an
    // attribute the default of 1 stands.
    for (const AnyValue& attribute : type.Lineage().back().description->attributes) {
        attribute.TryGet(declared);
    }
    return declared.Version();
}

std::vector<std::string> TypeExtensions::GetNewFieldsAndProperties(const TypeInfo& type, int currentVersion) {
    std::vector<std::string> names;
    for (const VersionAddedAttribute& member : AddedMembersOf(type)) {
        // Strictly later: for data of version 2, a member added in 3 is listed and one added in 2
        // is not. A name declared at several levels appears once.
        if (member.Version() > currentVersion) {
            AddUnique(names, member.MemberName());
        }
    }
    return names;
}

int TypeExtensions::GetFieldOrPropertyVersionAdded(const TypeInfo& type, std::string_view memberName) {
    // The floor for the search below, where the highest declaration wins: 2 in a base and 3 in the
    // class give 3. A name with an attribute but no described field still gets its version.
    int version = HasDescribedField(type, memberName) ? 1 : 0;
    for (const VersionAddedAttribute& member : AddedMembersOf(type)) {
        if (member.MemberName() == memberName) {
            version = std::max(version, member.Version());
        }
    }
    return version;
}

} // namespace Quill::Trellis
