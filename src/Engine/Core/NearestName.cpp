/*
 * Measures the edit distance from a name to each known one and words the closest as a hint,
 * however distant it is.
 */
#include "Engine/Core/NearestName.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Quill::Engine {

namespace {

// Keeps one row of the table, where row[n] is the cost of reaching the first n characters of `to`;
// `diagonal` saves the value overwritten a column earlier. From "ab" to "b" the row goes 0 1, 1 1,
// 2 1, giving 1.
size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char character : from) {
        size_t diagonal = row[0]++;
        for (size_t column = 1; column < row.size(); ++column) {
            const size_t replaced = diagonal + (character == to[column - 1] ? 0 : 1);
            diagonal = row[column];
            row[column] = std::min({replaced, row[column] + 1, row[column - 1] + 1});
        }
    }
    return row.back();
}

} // namespace

std::string SuggestName(std::string_view name, const std::vector<std::string>& known) {
    // The distance takes the product of the lengths: a name longer than a line is near nothing, and is not measured.
    constexpr size_t LongestMeasured = 256;
    if (name.size() > LongestMeasured) {
        return "";
    }
    const std::string* nearest = nullptr;
    size_t nearestDistance = std::numeric_limits<size_t>::max();
    for (const std::string& candidate : known) {
        // An overlong candidate takes the current best distance, so the strict comparison below
        // rejects it; ties likewise keep the earlier name.
        const size_t distance = candidate.size() > LongestMeasured ? nearestDistance : EditDistance(name, candidate);
        if (distance < nearestDistance) {
            nearest = &candidate;
            nearestDistance = distance;
        }
    }
    return nearest ? " (did you mean \"" + *nearest + "\"?)" : "";
}

} // namespace Quill::Engine
