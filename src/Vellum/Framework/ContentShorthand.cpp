/*
 * Rewrites shorthand JSON content into its long form and adds a "$type" where a record lacks one.
 * The asset, wrapper and catalog expansions pass the records that they find through
 * WithDefaultType, which asks ReplacedDefaults whether a subclass stands in for the default. The
 * input is left untouched, as each works on copies.
 */
#include "Vellum/Framework/ContentShorthand.h"

#include "Engine/Core/Global.h"
#include "Engine/Reflection/Serialization.h"
#include "Vellum/Framework/DataConfig.h"

#include <typeindex>
#include <unordered_map>

namespace Quill::Vellum::ContentShorthand {

namespace {

/// The classes that carry `DefaultFor`, by the base that they replace.
struct ReplacedDefaults {
    ReplacedDefaults() {
        for (const TypeInfo* type : TypeInfo::DerivedFrom(typeid(IDataConfig))) {
            if (DefaultFor attribute; type->TryGetAttribute(attribute)) {
                // If two classes name the same base, emplace keeps the first one met.
                replacements.emplace(*attribute.base, type);
            }
        }
    }

    const TypeInfo& Resolve(const std::type_info& defaultType) const {
        const auto found = replacements.find(defaultType);
        return found != replacements.end() ? *found->second : TypeInfo::For(defaultType);
    }

    std::unordered_map<std::type_index, const TypeInfo*> replacements;
};

Json WithDefaultType(Json record, const std::type_info& defaultType) {
    const TypeInfo& type = Global<ReplacedDefaults>().Resolve(defaultType);
    // An asset reference is a string and passes unchanged, a written "$type" wins, and a type that
    // cannot be created is not filled in.
    if (record.IsObject() && !record.Find(TypeKey) && type.CanCreate()) {
        const bool isNameUnique = TypeInfo::TryNamed(type.Name()) == &type;
        record.Set(TypeKey, isNameUnique ? type.Name() : type.FullName());
    }
    return record;
}

// Set moves the value in, where a braced list of members would copy it: what an asset's shorthand wraps is the whole
// asset.
Json ObjectWith(std::string_view key, Json value) {
    Json object = Json::MakeObject();
    object.Set(key, std::move(value));
    return object;
}

} // namespace

Json ExpandAsset(const Json& written, const std::type_info& defaultType) {
    const Json* data = written.Find("data");
    // {"data": {...}} alone is the long form; with any member beside it, "data" counts as a field
    // of the record itself.
    const bool isLongForm = data && written.Members().size() == 1;
    return ObjectWith("data", WithDefaultType(isLongForm ? *data : written, defaultType));
}

Json ExpandWrapper(const Json& written, const std::type_info& defaultType) {
    if (written.Find("useAsset")) {
        Json wrapper = written;
        if (const Json* data = written.Find("data")) {
            wrapper.Set("data", WithDefaultType(*data, defaultType));
        }
        return wrapper;
    }
    const Json* config = written.Find("config");
    // "@config/x" becomes {"useAsset": true, "asset": "@config/x"}. A record under "config" moves
    // to "data" with "useAsset" false, and the fields beside it stay.
    const Json& content = config ? *config : written;
    Json wrapper = config ? written : Json::MakeObject();
    wrapper.Remove("config");
    wrapper.Set("useAsset", content.IsString());
    wrapper.Set(content.IsString() ? "asset" : "data", WithDefaultType(content, defaultType));
    return wrapper;
}

Json ExpandList(const Json& written) {
    return written.IsArray() ? ObjectWith("definitions", written) : written;
}

Json ExpandCatalog(const Json& written, const std::type_info& defaultType) {
    Json catalog = ExpandList(written);
    const Json* definitions = catalog.Find("definitions");
    if (!definitions) {
        return catalog;
    }
    Json typed = Json::MakeArray();
    for (const Json& definition : definitions->Items()) {
        typed.Add(WithDefaultType(definition.IsString() ? ObjectWith("config", definition) : definition, defaultType));
    }
    // Replaced only after the loop, because `definitions` points into `catalog`.
    catalog.Set("definitions", std::move(typed));
    return catalog;
}

} // namespace Quill::Vellum::ContentShorthand
