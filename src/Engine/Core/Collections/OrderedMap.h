/*
 * Stores each entry as its own heap node in an untyped `OrderedTable`, which keeps the order and
 * the hash index. A lookup hashes the key, lets the table search with `HasKey` as the typed
 * comparison, and turns the position it gets into a pointer to the value. Insertions end in
 * `Append`, which does not look for the key, so its callers check first. A removal shifts
 * positions but leaves the other nodes where they are, so pointers to values may be kept while
 * positions are used at once.
 */
#pragma once

#include "Engine/Core/Collections/OrderedTable.h"

#include <initializer_list>
#include <type_traits>

namespace Quill::Engine {

/// A hash map that is walked in insertion order. A reference to a value stays good until that entry is removed.
/// To remove entries during a walk, use `RemoveIf` or walk `Keys()`.
template <class Key, class Mapped, class Rules = KeyRules<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<const Key, Mapped>;
    using iterator = OrderedIterator<value_type>;
    using const_iterator = OrderedIterator<const value_type>;
    using KeyView = typename Rules::View;

    OrderedMap() = default;
    // Goes through `Add`, so a key listed twice throws `ArgumentError`.
    OrderedMap(std::initializer_list<value_type> entries) { AppendAll(entries); }
    OrderedMap(const OrderedMap& other) { AppendAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The copy is complete before it replaces the old entries, so a copy that throws leaves this
    // map as it was.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    int Count() const { return _table.Count(); }
    bool Contains(KeyView key) const { return PositionOf(key) >= 0; }

    /// Null for a missing key.
    Mapped* Find(KeyView key) { return FindValue(key); }
    const Mapped* Find(KeyView key) const { return FindValue(key); }

    /// Throws `KeyNotFoundError` for a missing key.
    Mapped& At(KeyView key) { return RequireValue(key); }
    const Mapped& At(KeyView key) const { return RequireValue(key); }

    /// A missing key resets `value` to its default.
    bool TryGet(KeyView key, Mapped& value) const {
        const Mapped* found = Find(key);
        value = found ? *found : Mapped();
        return found != nullptr;
    }

    Mapped GetOrDefault(KeyView key, Mapped fallback = Mapped()) const {
        const Mapped* found = Find(key);
        return found ? *found : fallback;
    }

    /// Adds a default value for a missing key. Assigning to a present key keeps its place in the order.
    Mapped& operator[](KeyView key) {
        Mapped* found = Find(key);
        return found ? *found : Append(key, Mapped());
    }

    /// Throws `ArgumentError` for a key that is present.
    Mapped& Add(KeyView key, Mapped value) {
        if (Contains(key)) {
            OrderedTable::ThrowDuplicateKey(NameOf(key));
        }
        return Append(key, std::move(value));
    }

    // `value` is a parameter of its own, so an object moved into the call is spent even when the
    // result is false.
    bool TryAdd(KeyView key, Mapped value) {
        if (Contains(key)) {
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    bool Remove(KeyView key) {
        const int position = PositionOf(key);
        if (position >= 0) {
            _table.RemoveAt(position);
        }
        return position >= 0;
    }

    /// Removes each entry for which `test(key, value)` holds.
    template <class Test>
    void RemoveIf(Test test) {
        // Walks a copy of the keys, because a walk of the table itself throws when it goes on
        // after a removal. `Find` looks again for each key, as an earlier call of `test` may have
        // removed the entry.
        for (const Key& key : Keys()) {
            if (const Mapped* value = Find(key); value && test(key, *value)) {
                Remove(key);
            }
        }
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<Mapped> Values() const {
        std::vector<Mapped> values;
        for (const value_type& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }

    std::size_t size() const { return Count(); }
    bool empty() const { return Count() == 0; }
    void clear() { _table.Clear(); }
    iterator begin() { return iterator(_table); }
    // A default iterator equals any iterator whose position has reached the current count, so a
    // walk also reaches entries added on the way.
    iterator end() { return {}; }
    const_iterator begin() const { return const_iterator(_table); }
    const_iterator end() const { return {}; }

private:
    // The casts are unchecked: `entry` must be a node made by `Append`, and `key` the address of
    // the `KeyView` in `PositionOf`. Change the types in all three places together.
    static bool HasKey(const void* entry, const void* key) {
        return Rules::Equal(static_cast<const value_type*>(entry)->first,
                            *static_cast<const std::remove_cvref_t<KeyView>*>(key));
    }

    // Only string keys can be quoted in an error message. The others give an empty name, which the
    // message leaves out.
    static std::string_view NameOf([[maybe_unused]] KeyView key) {
        if constexpr (std::is_same_v<KeyView, std::string_view>) {
            return key;
        } else {
            return {};
        }
    }

    int PositionOf(KeyView key) const { return _table.Find(Rules::Hash(key), &key, &HasKey); }

    // Const, yet gives a mutable pointer, because the table holds its nodes as `void*`. The public
    // const overloads add the const back.
    Mapped* FindValue(KeyView key) const {
        const int position = PositionOf(key);
        return position < 0 ? nullptr : &static_cast<value_type*>(_table.NodeAt(position))->second;
    }

    Mapped& RequireValue(KeyView key) const {
        Mapped* found = FindValue(key);
        if (!found) {
            OrderedTable::ThrowMissingKey(NameOf(key));
        }
        return *found;
    }

    Mapped& Append(KeyView key, Mapped value) {
        auto* entry = new value_type(Key(key), std::move(value));
        // The table owns the entry from here on and needs the typed deleter, as it knows the node
        // only as `void*`.
        _table.Append(Rules::Hash(key), entry, &OrderedTable::Delete<value_type>);
        return entry->second;
    }

    template <class Entries>
    void AppendAll(const Entries& entries) {
        for (const value_type& entry : entries) {
            Add(entry.first, entry.second);
        }
    }

    OrderedTable _table;
};

} // namespace Quill::Engine
