/*
 * Keeps the names in a plain list and searches it from the front, so when two members share a
 * value the first one listed gives the name.
 */
#include "Engine/Core/Enum.h"

namespace Quill::Engine {

EnumInfo::~EnumInfo() = default;

std::string EnumInfo::NameOf(int64_t value) const {
    for (const Member& member : _members) {
        if (member.value == value) {
            return member.name;
        }
    }
    return std::to_string(value);
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const Member& member : _members) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

void EnumInfo::AddNextMember(std::string_view& names, int64_t value) {
    names.remove_prefix(names.find_first_not_of(", "));
    // For ", Manual" the comma and space are gone by now, and this takes "Manual".
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    _members.push_back({std::string(name), value});
}

} // namespace Quill::Engine
