#pragma once

#include "Engine/Reflection/TypeInfo.h"
#include "Trellis/Fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Trellis {

/// Class attribute: the version of a record class. Without one it is 1, whatever the bases declare.
///
///     static void Describe(TypeBuilder<Purse>& type) {
///         type.Attribute(TypeVersionAttribute(2)).Attribute(VersionAddedAttribute("gems", 2));
///     }
class TypeVersionAttribute final {
public:
    explicit TypeVersionAttribute(int version = 1) { SetVersion(version); }

    int Version() const { return _version; }
    /// Throws `ArgumentError` below 1.
    void SetVersion(int version);

private:
    int _version = 1;
};

/// Class attribute: the type version that introduced one member.
class VersionAddedAttribute final {
public:
    explicit VersionAddedAttribute(std::string memberName, int version = 1);

    const std::string& MemberName() const { return _memberName; }
    int Version() const { return _version; }
    /// Throws `ArgumentError` below 1.
    void SetVersion(int version);

private:
    std::string _memberName;
    int _version = 1;
};

/// Reads the version attributes of a record class.
namespace TypeExtensions {

int GetTypeVersion(const TypeInfo& type);

/// The names of the members, inherited ones too, that were added after that version.
std::vector<std::string> GetNewFieldsAndProperties(const TypeInfo& type, int currentVersion);

/// 1 for a described field without the attribute, and 0 for a name that the class does not know.
int GetFieldOrPropertyVersionAdded(const TypeInfo& type, std::string_view memberName);

} // namespace TypeExtensions

} // namespace Quill::Trellis
