#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Data/Constants.h"

#include <vector>

namespace Quill::FW2 {

/// Lists of entries with a `rarity`, as a party's chances and luck factors are.
namespace RarityTable {

/// The first entry for that rarity answers. Without one the value is 0.
template <class Entry, class T>
bool TryGet(const std::vector<Entry>& entries, Constants::PatronRarity rarity, T Entry::* column, T& value) {
    const int index = FindIndex(entries, [rarity](const Entry& entry) { return entry.rarity == rarity; });
    value = index >= 0 ? entries[index].*column : T{};
    return index >= 0;
}

/// What all entries together leave of 1, which is the share of tokens. The sum is rounded to a float only once.
template <class Entry>
float Remainder(const std::vector<Entry>& entries, float Entry::* column) {
    const double sum = Sum(entries, [column](const Entry& entry) { return static_cast<double>(entry.*column); });
    return 1.0f - static_cast<float>(sum);
}

} // namespace RarityTable

} // namespace Quill::FW2
