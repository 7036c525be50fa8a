#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quill::Engine {

/// How the keys of an `OrderedMap` or `OrderedSet` are passed, hashed and compared.
template <class Key>
struct KeyRules {
    using View = const Key&;
    static std::size_t Hash(View key) { return std::hash<Key>()(key); }
    static bool Equal(View left, View right) { return left == right; }
};

template <>
struct KeyRules<std::string> {
    using View = std::string_view;
    static std::size_t Hash(View key) { return std::hash<View>()(key); }
    static bool Equal(View left, View right) { return left == right; }
};

template <class First, class Second>
struct KeyRules<std::pair<First, Second>> {
    using View = const std::pair<First, Second>&;
    static std::size_t Hash(View key) {
        return KeyRules<First>::Hash(key.first) * 31 + KeyRules<Second>::Hash(key.second);
    }
    static bool Equal(View left, View right) { return left == right; }
};

/// The untyped core of `OrderedMap` and `OrderedSet`: owned nodes in insertion order, and a hash index over them.
class OrderedTable {
public:
    using Deleter = void (*)(void* node);
    using Matcher = bool (*)(const void* node, const void* key);

    OrderedTable() = default;
    OrderedTable(OrderedTable&& other) noexcept;
    OrderedTable& operator=(OrderedTable&& other) noexcept;
    ~OrderedTable();

    int Count() const { return static_cast<int>(_slots.size()); }
    /// Counts the removals so far, by which a walk notices that its positions have shifted.
    unsigned Removals() const { return _removals; }
    void* NodeAt(int position) const;
    /// The position of the node with this key, or -1.
    int Find(std::size_t hash, const void* key, Matcher matches) const;

    void Append(std::size_t hash, void* node, Deleter deleter);
    void RemoveAt(int position);
    void Clear();

    void CheckNothingRemovedSince(unsigned removals) const;
    [[noreturn]] static void ThrowMissingKey(std::string_view key);
    [[noreturn]] static void ThrowDuplicateKey(std::string_view key);

    template <class Node>
    static void Delete(void* node) {
        delete static_cast<Node*>(node);
    }

private:
    struct Slot {
        std::size_t hash;
        void* node;
    };

    std::size_t HomeBucket(std::size_t hash) const;
    void AddToIndex(int position);
    void RebuildIndex();
    void Swap(OrderedTable& other) noexcept;

    std::vector<Slot> _slots;
    /// Positions by hash, with open addressing. Empty while the table is so small that a scan is faster.
    std::vector<int> _buckets;
    Deleter _deleter = nullptr;
    unsigned _removals = 0;
};

/// Walks an `OrderedTable`. It reaches what is added meanwhile, and throws if it is advanced after a removal.
template <class Node>
class OrderedIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Node>;
    using difference_type = std::ptrdiff_t;
    using pointer = Node*;
    using reference = Node&;

    /// The end of any table.
    OrderedIterator() = default;
    explicit OrderedIterator(const OrderedTable& table) : _table(&table), _removals(table.Removals()) {}

    Node& operator*() const { return *operator->(); }
    Node* operator->() const { return static_cast<Node*>(_table->NodeAt(_position)); }
    bool operator==(const OrderedIterator& other) const { return PositionOrEnd() == other.PositionOrEnd(); }

    OrderedIterator& operator++() {
        _table->CheckNothingRemovedSince(_removals);
        ++_position;
        return *this;
    }

    OrderedIterator operator++(int) {
        const OrderedIterator before = *this;
        ++*this;
        return before;
    }

private:
    int PositionOrEnd() const { return _table && _position < _table->Count() ? _position : -1; }

    const OrderedTable* _table = nullptr;
    int _position = 0;
    unsigned _removals = 0;
};

} // namespace Quill::Engine
