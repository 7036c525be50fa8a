/*
 * Checks the free functions over vectors together with OrderedMap and OrderedSet, mostly at their
 * edges: bad indices, equal items, inconsistent comparisons, and changes made while a reference or
 * an iterator is held.
 */
#include "Engine/Core/Collections/Collections.h"

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Collections/OrderedSet.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Strings.h"

#include <gmock/gmock.h>

#include <numeric>

namespace Quill::Engine {
namespace {

using testing::ElementsAre;

TEST(Collections, BadIndicesThrow) {
    std::vector<int> list{1, 2};
    EXPECT_THROW(At(list, -1), OutOfRangeError);
    EXPECT_THROW(RemoveAt(list, 2), OutOfRangeError);
    EXPECT_THROW(InsertAt(list, 3, 0), OutOfRangeError);
    EXPECT_THROW(Last(std::vector<int>()), OutOfRangeError);
    // An index equal to the size is allowed and appends, giving 1, 2, 1. Remove then takes out the
    // first match alone, leaving 2, 1.
    InsertAt(list, 2, 1);
    EXPECT_TRUE(Remove(list, 1));
    EXPECT_THAT(list, ElementsAre(2, 1));
}

TEST(Collections, SortsKeepTheOrderOfEqualItems) {
    std::vector<std::string> words{"ccc", "b", "dd", "a", "aa"};
    const auto length = [](const std::string& word) { return word.size(); };
    SortBy(words, length);
    EXPECT_THAT(words, ElementsAre("b", "a", "dd", "aa", "ccc"));
    // Starts from the ascending result. Reversing that list would put "aa" before "dd", so a
    // descending sort has to keep equal lengths in their present order.
    SortByDescending(words, length);
    EXPECT_THAT(words, ElementsAre("ccc", "dd", "aa", "b", "a"));
}

TEST(Collections, AContradictoryComparisonLosesNoItem) {
    // A long list, and a short one, which is sorted in place.
    for (const int count : {100, 12}) {
        std::vector<int> original(static_cast<size_t>(count));
        std::iota(original.begin(), original.end(), 0);
        std::vector<int> list = original;
        int calls = 0;
        // The answer depends on the number of calls and not on the items, which breaks the
        // ordering std::sort requires. The result may come in any order but must hold each item
        // once.
        StableSort(list, [&](int, int) { return ++calls % 3 != 0; });
        EXPECT_THAT(list, testing::UnorderedElementsAreArray(original)) << count;
    }
}

TEST(OrderedMap, KeepsInsertionOrderThroughOverwritesAndRemovals) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Overwriting leaves "z" in first place, while removing "a" and adding it again moves it to
    // the end.
    map["z"] = 9;
    map.Remove("a");
    map.Add("a", 4);
    EXPECT_THAT(map.Keys(), ElementsAre("z", "m", "a"));
    EXPECT_THAT(map.Values(), ElementsAre(9, 3, 4));
    EXPECT_THROW(map.Add("m", 0), ArgumentError);
    EXPECT_THROW(map.At("q"), KeyNotFoundError);
}

TEST(OrderedMap, FindsEveryKeyAndKeepsReferencesAsItGrowsAndShrinks) {
    OrderedMap<int, int> map;
    // Indexing a missing key inserts it with the value 0. The reference is held through all later
    // growth and removal.
    const int& first = map[0];
    for (int index = 1; index < 300; ++index) {
        // Multiples of 64 share their low six bits, so they crowd together in a table that picks
        // slots from those bits alone.
        map.Add(index * 64, index);
    }
    const OrderedMap<int, int> copy = map;
    // Keeps 0, 50, 100, 150, 200 and 250; the copy made before must still hold all 300.
    map.RemoveIf([](int, int value) { return value % 50 != 0; });
    for (int index = 0; index < 300; ++index) {
        ASSERT_EQ(copy.At(index * 64), index);
        ASSERT_EQ(map.Contains(index * 64), index % 50 == 0);
    }
    EXPECT_EQ(&first, map.Find(0));
}

TEST(OrderedSet, AWalkReachesAdditionsAndRefusesRemovals) {
    OrderedSet<int> set{1};
    for (const int item : set) {
        // Each step adds the next number until 20, where 20 % 20 + 1 gives 1, already present, and
        // the walk ends.
        set.Add(item % 20 + 1);
    }
    EXPECT_EQ(set.Count(), 20);
    auto walk = set.begin();
    set.Remove(1);
    EXPECT_THROW(++walk, InvalidOperationError);
}

TEST(OrderedSet, CanIgnoreCase) {
    const OrderedSet<std::string, IgnoreCase> set{"Newt", "NEWT", "toad"};
    EXPECT_THAT(set.ToList(), ElementsAre("Newt", "toad"));
}

} // namespace
} // namespace Quill::Engine
