#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

/// Everyday operations on lists and other ranges. Counts and indices are `int`, and a bad index throws
/// `OutOfRangeError`. Inside a class with a member of the same name, write `Engine::Count(...)`.
namespace Quill::Engine {

template <class Range>
using ItemOf = std::remove_cvref_t<decltype(*std::declval<const Range&>().begin())>;

/// Throws unless 0 <= `index` < `count`.
void CheckListIndex(int index, std::size_t count);

/// Positions 0 to `count` - 1 in stable order, by code compiled once. Safe even with an inconsistent comparison.
std::vector<int> StableOrder(int count, const void* context, bool (*isLess)(const void* context, int left, int right));

template <class Range>
int Count(const Range& range) {
    return static_cast<int>(range.size());
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

template <class List>
decltype(auto) At(List&& list, int index) {
    CheckListIndex(index, list.size());
    return list[index];
}

template <class List>
decltype(auto) First(List&& list) {
    return At(list, 0);
}

template <class List>
decltype(auto) Last(List&& list) {
    return At(list, Count(list) - 1);
}

/// The position of the first item that passes `test`, or -1.
template <class Range, class Test>
int FindIndex(const Range& range, Test test) {
    int index = 0;
    for (const auto& item : range) {
        if (test(item)) {
            return index;
        }
        ++index;
    }
    return -1;
}

/// The position of the first item equal to `value`, or -1.
template <class Range, class Wanted>
int IndexOf(const Range& range, const Wanted& value) {
    return FindIndex(range, [&](const auto& item) { return item == value; });
}

template <class Range, class Wanted>
bool Contains(const Range& range, const Wanted& value) {
    return IndexOf(range, value) >= 0;
}

template <class Range, class Test>
bool Any(const Range& range, Test test) {
    return FindIndex(range, test) >= 0;
}

template <class Range, class Test>
bool All(const Range& range, Test test) {
    return FindIndex(range, [&](const auto& item) { return !test(item); }) < 0;
}

template <class Range, class Test>
int CountIf(const Range& range, Test test) {
    int count = 0;
    for (const auto& item : range) {
        count += test(item) ? 1 : 0;
    }
    return count;
}

/// A copy of the first item that passes `test`, or a default one: for a list of links, an empty link.
template <class Range, class Test>
ItemOf<Range> FirstOrDefault(const Range& range, Test test) {
    for (const auto& item : range) {
        if (test(item)) {
            return item;
        }
    }
    return {};
}

template <class Range, class Test>
std::vector<ItemOf<Range>> Where(const Range& range, Test test) {
    std::vector<ItemOf<Range>> result;
    for (const auto& item : range) {
        if (test(item)) {
            result.push_back(item);
        }
    }
    return result;
}

template <class Range, class Projection>
auto Select(const Range& range, Projection project) {
    std::vector<std::remove_cvref_t<decltype(project(*range.begin()))>> result;
    for (const auto& item : range) {
        result.push_back(project(item));
    }
    return result;
}

template <class Range, class Projection>
auto Sum(const Range& range, Projection project) {
    std::remove_cvref_t<decltype(project(*range.begin()))> sum{};
    for (const auto& item : range) {
        sum += project(item);
    }
    return sum;
}

/// The first of each group of equal items.
template <class Range>
std::vector<ItemOf<Range>> Distinct(const Range& range) {
    std::vector<ItemOf<Range>> result;
    for (const auto& item : range) {
        if (!Contains(result, item)) {
            result.push_back(item);
        }
    }
    return result;
}

/// `items` may be of another type that converts, but must not be `list` itself.
template <class T, class Range>
void AddRange(std::vector<T>& list, const Range& items) {
    for (const auto& item : items) {
        list.push_back(item);
    }
}

/// Appends `item` unless the list holds it already, and says whether it did.
template <class T>
bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (Contains(list, item)) {
        return false;
    }
    list.push_back(item);
    return true;
}

/// `index` may equal the count.
template <class T>
void InsertAt(std::vector<T>& list, int index, std::type_identity_t<T> item) {
    CheckListIndex(index, list.size() + 1);
    list.insert(list.begin() + index, std::move(item));
}

/// Returns the removed item.
template <class T>
T RemoveAt(std::vector<T>& list, int index) {
    T item = std::move(At(list, index));
    list.erase(list.begin() + index);
    return item;
}

/// Removes the first item equal to `value`, and says whether there was one.
template <class T, class Wanted>
bool Remove(std::vector<T>& list, const Wanted& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) {
        RemoveAt(list, index);
    }
    return index >= 0;
}

/// Returns how many items were removed.
template <class T, class Test>
int RemoveIf(std::vector<T>& list, Test test) {
    return static_cast<int>(std::erase_if(list, test));
}

/// Items of which neither `isLess` than the other keep their order.
template <class T, class Less>
void StableSort(std::vector<T>& list, Less isLess) {
    // Most lists sorted at every play or every step are a handful long, and sorting them took memory each time: those
    // are sorted in place by insertion, which stops at the front of the list whatever the comparison says.
    constexpr size_t MostSortedInPlace = 16;
    if (list.size() <= MostSortedInPlace) {
        for (size_t next = 1; next < list.size(); ++next) {
            for (size_t at = next; at > 0 && isLess(list[at], list[at - 1]); --at) {
                std::swap(list[at], list[at - 1]);
            }
        }
        return;
    }
    const auto compare = [&](int left, int right) -> bool { return isLess(At(list, left), At(list, right)); };
    const auto callCompare = [](const void* context, int left, int right) {
        return (*static_cast<decltype(&compare)>(context))(left, right);
    };
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (const int index : StableOrder(Count(list), &compare, callCompare)) {
        sorted.push_back(std::move(At(list, index)));
    }
    list = std::move(sorted);
}

/// A stable sort by ascending key. For several keys, return a tuple.
template <class T, class Projection>
void SortBy(std::vector<T>& list, Projection key) {
    StableSort(list, [&](const T& left, const T& right) { return key(left) < key(right); });
}

/// Items with equal keys keep their order here too.
template <class T, class Projection>
void SortByDescending(std::vector<T>& list, Projection key) {
    StableSort(list, [&](const T& left, const T& right) { return key(right) < key(left); });
}

} // namespace Quill::Engine
