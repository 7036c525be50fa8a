/*
 * Checks list indices and works out a stable order by merging positions, never touching the items
 * themselves, which only `isLess` looks up.
 */
#include "Engine/Core/Collections/Collections.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace Quill::Engine {

void CheckListIndex(int index, std::size_t count) {
    // The sign is tested first, as -1 cast to `std::size_t` would become a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        throw OutOfRangeError("Index " + std::to_string(index) + " is outside a list of " + std::to_string(count) +
                              " items.");
    }
}

std::vector<int> StableOrder(int count, const void* context, bool (*isLess)(const void*, int, int)) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> merged(count);
    // Not std::stable_sort, whose insertion step runs off the list when a comparison contradicts itself.
    for (int width = 1; width < count; width *= 2) {
        for (int start = 0; start < count; start += 2 * width) {
            const auto first = order.begin() + start;
            // The ends are capped at `count`: with 5 items and width 2, the run at 4 has an empty
            // right half and is copied unchanged.
            const auto middle = order.begin() + std::min(start + width, count);
            const auto last = order.begin() + std::min(start + 2 * width, count);
            // On a tie `std::merge` takes from the left run, which keeps the order stable.
            std::merge(first, middle, middle, last, merged.begin() + start,
                       [&](int left, int right) { return isLess(context, left, right); });
        }
        order.swap(merged);
    }
    return order;
}

} // namespace Quill::Engine
