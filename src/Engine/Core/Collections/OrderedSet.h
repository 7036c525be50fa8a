/*
 * Keeps each item as a heap node in an untyped `OrderedTable`, which supplies the order and the
 * hash index. The set adds the types: it hashes the item, and passes `IsItem` for comparing and a
 * deleter for the node. Insertions go through `Add`, so duplicates are passed over without an
 * error and the first one keeps its place.
 */
#pragma once

#include "Engine/Core/Collections/OrderedTable.h"

#include <initializer_list>
#include <type_traits>

namespace Quill::Engine {

/// A hash set that is walked in insertion order. To remove items during a walk, use `RemoveIf` or walk `ToList()`.
template <class Item, class Rules = KeyRules<Item>>
class OrderedSet {
public:
    using key_type = Item;
    using value_type = Item;
    using iterator = OrderedIterator<const Item>;
    using const_iterator = iterator;
    using ItemView = typename Rules::View;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Item> items) { AddRange(items); }
    explicit OrderedSet(const std::vector<Item>& items) { AddRange(items); }
    OrderedSet(const OrderedSet& other) { AddRange(other); }
    OrderedSet(OrderedSet&&) noexcept = default;
    OrderedSet& operator=(const OrderedSet& other) { return *this = OrderedSet(other); }
    OrderedSet& operator=(OrderedSet&&) noexcept = default;

    int Count() const { return _table.Count(); }
    bool Contains(ItemView item) const { return PositionOf(item) >= 0; }
    std::vector<Item> ToList() const { return std::vector<Item>(begin(), end()); }

    /// False when the item was already there.
    bool Add(ItemView item) {
        if (Contains(item)) {
            return false;
        }
        // Reached only for an item that is missing, since the table itself does not look for
        // duplicates.
        _table.Append(Rules::Hash(item), new Item(item), &OrderedTable::Delete<Item>);
        return true;
    }

    template <class Range>
    void AddRange(const Range& items) {
        for (const auto& item : items) {
            Add(item);
        }
    }

    bool Remove(ItemView item) {
        const int position = PositionOf(item);
        if (position >= 0) {
            _table.RemoveAt(position);
        }
        return position >= 0;
    }

    template <class Test>
    void RemoveIf(Test test) {
        // Walks a copy, so that `Remove` cannot disturb the walk. An item that an earlier `test`
        // call removed is still tested, and removing it again does nothing.
        for (const Item& item : ToList()) {
            if (test(item)) {
                Remove(item);
            }
        }
    }

    std::size_t size() const { return Count(); }
    bool empty() const { return Count() == 0; }
    void clear() { _table.Clear(); }
    // Items are const even in a set that is not: the table keeps the hash taken on insertion, and
    // a changed item would no longer be found by it.
    iterator begin() const { return iterator(_table); }
    iterator end() const { return {}; }

private:
    // `item` is the address of the `ItemView` in `PositionOf`, so the cast must name that same
    // type.
    static bool IsItem(const void* node, const void* item) {
        return Rules::Equal(*static_cast<const Item*>(node), *static_cast<const std::remove_cvref_t<ItemView>*>(item));
    }

    int PositionOf(ItemView item) const { return _table.Find(Rules::Hash(item), &item, &IsItem); }

    OrderedTable _table;
};

} // namespace Quill::Engine
