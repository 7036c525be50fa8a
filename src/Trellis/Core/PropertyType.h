#pragma once

#include "Trellis/Fwd.h"

#include <array>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Quill::Trellis {

/// One of the kinds of value that a `KeyValueObject` holds. The look-ups find nothing until the first scene has loaded.
class PropertyType {
public:
    static const PropertyType Object;
    static const PropertyType Int;
    static const PropertyType Float;
    static const PropertyType String;
    static const PropertyType Bool;
    static const std::array<const PropertyType*, 5> LIST;

    std::string_view Name() const { return _name; }
    std::type_index Type() const { return *_type; }
    int Value() const { return _value; }

    static void PopulateCollections();

    static std::vector<const PropertyType*> ToList() { return {LIST.begin(), LIST.end()}; }
    static std::vector<std::string_view> ToNames();
    static std::vector<std::type_index> ToTypes();
    static std::vector<int> ToValues();

    /// Null when there is none.
    static const PropertyType* FromName(std::string_view name);
    static const PropertyType* FromValue(int value);
    /// `Object` for any type that has no kind of its own.
    static const PropertyType* FromType(std::type_index type);

    static bool TryGetFromName(std::string_view name, const PropertyType*& found);
    static bool TryGetFromValue(int value, const PropertyType*& found);
    static bool TryGetFromType(std::type_index type, const PropertyType*& found);

    static bool HasName(std::string_view name) { return FromName(name) != nullptr; }
    static bool HasValue(int value) { return FromValue(value) != nullptr; }
    static bool HasType(std::type_index type);

private:
    constexpr PropertyType(std::string_view name, const std::type_info& type, int value)
        : _name(name), _type(&type), _value(value) {}

    std::string_view _name;
    const std::type_info* _type;
    int _value;
};

} // namespace Quill::Trellis
