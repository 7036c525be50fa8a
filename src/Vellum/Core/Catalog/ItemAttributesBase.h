#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Json.h"
#include "Vellum/Core/Fwd.h"

#include <functional>

namespace Quill::Vellum {

enum class ItemAttributeFlags {
    Gatherable = 1,
    Storable = 2,
    Servable = 4,
    Modifiable = 8,
    Modifier = 16,
    Discardable = 32,
};
QUILL_ENUM(ItemAttributeFlags, Gatherable, Storable, Servable, Modifiable, Modifier, Discardable);
QUILL_FLAGS(ItemAttributeFlags);

/// What may be done with a kind of item. Content writes it as its flags: `["Gatherable", "Storable"]`.
class ItemAttributesBase {
public:
    ItemAttributesBase() = default;
    explicit ItemAttributesBase(ItemAttributeFlags flags) : _flags(flags) {}

    static ItemAttributesBase FromJson(const Json& json);
    Json ToJson() const;

    ItemAttributeFlags Flags() const { return _flags; }

    /// Can be taken from a supply into a station.
    bool Gatherable() const { return HasFlag(_flags, ItemAttributeFlags::Gatherable); }
    /// Can lie in a slot by itself.
    bool Storable() const { return HasFlag(_flags, ItemAttributeFlags::Storable); }
    bool Servable() const { return HasFlag(_flags, ItemAttributeFlags::Servable); }
    /// A tool can work on it.
    bool Modifiable() const { return HasFlag(_flags, ItemAttributeFlags::Modifiable); }
    /// A tool can add it to the item it works on.
    bool Modifier() const { return HasFlag(_flags, ItemAttributeFlags::Modifier); }
    bool Discardable() const { return HasFlag(_flags, ItemAttributeFlags::Discardable); }

    bool operator==(const ItemAttributesBase&) const = default;

private:
    ItemAttributeFlags _flags{};
};

} // namespace Quill::Vellum

template <>
struct std::hash<Quill::Vellum::ItemAttributesBase> {
    size_t operator()(const Quill::Vellum::ItemAttributesBase& attributes) const {
        return std::hash<int>()(static_cast<int>(attributes.Flags()));
    }
};
