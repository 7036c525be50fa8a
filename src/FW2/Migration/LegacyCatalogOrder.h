#pragma once

#include "FW2/Core/Widgets/Settings/DropdownUtility.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// The legacy catalogs list their members by key, in ordinal order, as the map's editor offers them.
template <class Config, class KeyOf>
std::vector<const Config*> SortedByKey(std::vector<const Config*> configs, KeyOf keyOf) {
    std::erase(configs, nullptr);
    std::stable_sort(configs.begin(), configs.end(),
                     [&](const Config* left, const Config* right) { return keyOf(left) < keyOf(right); });
    return configs;
}

/// A choice list whose items show the very key they write.
inline DropdownList<std::string> KeysDropdownList(const std::vector<std::string>& keys) {
    DropdownList<std::string> list;
    for (const std::string& key : keys) {
        list.push_back({key, key});
    }
    return list;
}

} // namespace Quill::FW2
