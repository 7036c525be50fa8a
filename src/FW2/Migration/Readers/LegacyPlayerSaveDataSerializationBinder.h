#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Fwd.h"
#include "Trellis/Serialization/Nrbf/NrbfTypeBinder.h"

#include <string>
#include <string_view>

namespace Quill::FW2::Legacy {
class RecordType;
}

namespace Quill::FW2 {

/// One of the previous version's classes that a stream may name: a record, or an enumeration kept as its number.
struct LegacyStreamType {
    /// The legacy class, as messages name it.
    std::string_view name;
    /// Its table; null for an enumeration.
    const Legacy::RecordType* (*record)() = nullptr;
};

/// The type that a stream's class binds to: a legacy class, or a class of the platform over texts, numbers, dates,
/// arrays and legacy classes. Printed the way the platform spells a closed generic, with the legacy names.
struct LegacyBoundType {
    std::string name;
    /// The row of the table for a legacy class, null for the platform's classes.
    const LegacyStreamType* legacy = nullptr;
};

/// Chooses the class of each class record of the previous version's player file. Only the 68 classes of its table,
/// the platform's standard types and its collections over them are ever bound: any other name fails the read before
/// anything is made.
class LegacyPlayerSaveDataSerializationBinder final : public NrbfTypeBinder {
public:
    /// The library under which the previous version recorded its game classes.
    static constexpr std::string_view OLD_ASSEMBLY = "Assembly-CSharp";
    /// The library under which this version writes the same classes, by their own full names. Resolution by name
    /// finds them there, so that a stream of ours reads back without the table.
    static constexpr std::string_view CurrentAssembly = "Quill.FW2";

    /// The stream names of the previous version's classes, in the order of the file format's table.
    static const OrderedMap<std::string, LegacyStreamType>& LEGACY_TYPE_MAP();

    /// Throws `SerializationError` "Type not found: name (library)" for a class it cannot bind, each quoted at most a
    /// line long.
    LegacyBoundType BindToType(std::string_view assemblyName, std::string_view typeName) const;

    bool TryBindToType(std::string_view assemblyName, std::string_view typeName, NrbfBinding& binding) const override;

    /// A list over a class of the table.
    static bool TryGetGenericSingleType(std::string_view typeName, std::string_view genericTypeDefinition,
                                        LegacyBoundType& type);
    /// A dictionary or a pair; an argument outside the table resolves by name in the generic's library.
    static bool TryGetGenericDoubleType(std::string_view assemblyName, std::string_view typeName,
                                        std::string_view genericTypeDefinition, LegacyBoundType& type);
    /// A one-argument generic of the platform, such as the enumeration comparer, over a class of the table.
    static bool TryRewriteGenericSingleType(std::string_view assemblyName, std::string_view typeName,
                                            LegacyBoundType& rewritten);
    /// The platform's look-up of an assembly-qualified name, which knows its standard types and their collections.
    static bool TryResolveByName(std::string_view qualifiedName, LegacyBoundType& type);
};

} // namespace Quill::FW2
