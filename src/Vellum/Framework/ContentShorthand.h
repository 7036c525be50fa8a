#pragma once

#include "Engine/Reflection/TypeInfo.h"
#include "Vellum/Fwd.h"

/// Expands the short ways of writing content that docs/framework.md shows. Each leaves the long form as it is, and
/// makes a record that has no "$type" a `defaultType`.
namespace Quill::Vellum::ContentShorthand {

/// Class attribute of a game's subclass of a config that the framework's own fields and assets hold: content gets the
/// subclass wherever `base` would be the default.
struct DefaultFor {
    const std::type_info* base = nullptr;
};

/// An asset written as the fields of its record.
Json ExpandAsset(const Json& written, const std::type_info& defaultType);

/// A wrapper written as "@config/x", as its record, or as its own fields beside a "config" that is either.
Json ExpandWrapper(const Json& written, const std::type_info& defaultType);

/// A catalog written as the list of its definitions; anything else stays as it is.
Json ExpandList(const Json& written);

/// The same, with `defaultType` for the definitions.
Json ExpandCatalog(const Json& written, const std::type_info& defaultType);

} // namespace Quill::Vellum::ContentShorthand
