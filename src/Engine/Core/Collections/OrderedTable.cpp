/*
 * Keeps slots of hash and node in insertion order, and an index of buckets that hold positions in
 * that list. Small tables have no buckets and are scanned. An append adds to the index or rebuilds
 * it when it is too full, while a removal shifts positions and so always rebuilds. Each removal,
 * clear or swap also raises a counter that running iterators compare.
 */
#include "Engine/Core/Collections/OrderedTable.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"

#include <bit>
#include <cstdint>

namespace Quill::Engine {
namespace {

constexpr std::size_t LargestScannedTable = 8;
// Must stay -1: `Find` returns the content of a vacant bucket as its "not found".
constexpr int VacantBucket = -1;

std::string KeyPhrase(std::string_view key) {
    return key.empty() ? "The key" : "The key \"" + std::string(key) + "\"";
}

} // namespace

OrderedTable::OrderedTable(OrderedTable&& other) noexcept {
    Swap(other);
}

OrderedTable& OrderedTable::operator=(OrderedTable&& other) noexcept {
    // `taken` empties `other` first and then carries the old nodes away, deleting them when it
    // goes out of scope. Moving a table onto itself leaves it intact.
    OrderedTable taken(std::move(other));
    Swap(taken);
    return *this;
}

OrderedTable::~OrderedTable() {
    Clear();
}

void* OrderedTable::NodeAt(int position) const {
    return At(_slots, position).node;
}

int OrderedTable::Find(std::size_t hash, const void* key, Matcher matches) const {
    const auto holdsKey = [&](const Slot& slot) { return slot.hash == hash && matches(slot.node, key); };
    if (_buckets.empty()) {
        return FindIndex(_slots, holdsKey);
    }
    std::size_t bucket = HomeBucket(hash);
    // Probes bucket after bucket, wrapping at the end. It stops at the key or at a vacant bucket,
    // and there is always a vacant one because at most half are filled.
    while (_buckets[bucket] != VacantBucket && !holdsKey(_slots[_buckets[bucket]])) {
        bucket = (bucket + 1) % _buckets.size();
    }
    return _buckets[bucket];
}

void OrderedTable::Append(std::size_t hash, void* node, Deleter deleter) {
    _deleter = deleter;
    _slots.push_back({hash, node});
    // Keeps the buckets at most half full. The ninth entry makes 32 of them, which serve up to 16
    // entries; the seventeenth makes 64.
    if (_slots.size() * 2 > _buckets.size()) {
        RebuildIndex();
        return;
    }
    AddToIndex(Count() - 1);
}

void OrderedTable::RemoveAt(int position) {
    void* node = NodeAt(position);
    _slots.erase(_slots.begin() + position);
    ++_removals;
    // Positions after the removed one have moved down by one, so the buckets that hold them are
    // out of date.
    RebuildIndex();
    // Last, because the node's destructor may come back to this table.
    _deleter(node);
}

void OrderedTable::Clear() {
    // The table is emptied before any node is deleted, so a destructor that comes back here finds
    // no dying nodes.
    const std::vector<Slot> slots = std::exchange(_slots, {});
    _buckets.clear();
    ++_removals;
    for (const Slot& slot : slots) {
        _deleter(slot.node);
    }
}

void OrderedTable::CheckNothingRemovedSince(unsigned removals) const {
    if (removals != _removals) {
        throw InvalidOperationError("An entry was removed while its collection was being walked.");
    }
}

void OrderedTable::ThrowMissingKey(std::string_view key) {
    throw KeyNotFoundError(KeyPhrase(key) + " is not in the map.");
}

void OrderedTable::ThrowDuplicateKey(std::string_view key) {
    throw ArgumentError(KeyPhrase(key) + " has already been added.");
}

std::size_t OrderedTable::HomeBucket(std::size_t hash) const {
    // Pointers and small integers hash to themselves; the multiplication spreads them over the buckets.
    constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
    // Takes the upper half of the 64-bit product. The bucket count is a power of two, so the
    // remainder alone would look only at the lowest bits.
    return (hash * goldenRatio >> 32) % _buckets.size();
}

void OrderedTable::AddToIndex(int position) {
    std::size_t bucket = HomeBucket(_slots[position].hash);
    while (_buckets[bucket] != VacantBucket) {
        bucket = (bucket + 1) % _buckets.size();
    }
    _buckets[bucket] = position;
}

void OrderedTable::RebuildIndex() {
    if (_slots.size() <= LargestScannedTable) {
        _buckets.clear();
        return;
    }
    _buckets.assign(std::bit_ceil(_slots.size() * 2), VacantBucket);
    for (int position = 0; position < Count(); ++position) {
        AddToIndex(position);
    }
}

void OrderedTable::Swap(OrderedTable& other) noexcept {
    _slots.swap(other._slots);
    _buckets.swap(other._buckets);
    std::swap(_deleter, other._deleter);
    // Both tables now hold other nodes, so walks that were under way on either throw at their next
    // step.
    ++_removals;
    ++other._removals;
}

} // namespace Quill::Engine
