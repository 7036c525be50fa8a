#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "FW2/Fwd.h"

#include <deque>
#include <type_traits>
#include <vector>

namespace Quill::FW2::Legacy {

class RecordType;

/// Asks for a record whose fields are all zero or absent, as the previous version's stream reader made them before
/// it set what the file held. The ordinary constructor gives a new player's values instead.
struct ZeroedTag {};
inline constexpr ZeroedTag Zeroed;

/// Base of the previous version's saved records. A record is read, repaired once by its owner's
/// `OnPostDeserialize`, and from then on only read; nothing ever writes one back to a file.
class Record : public Engine::Object {
public:
    virtual const RecordType& GetRecordType() const = 0;
    /// Creates what stored data left absent and converts older stored forms.
    virtual void OnPostDeserialize() {}
};

/// Flags are kept one to an element, so that a reader can fill each in place.
template <class T>
using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

/// A stored list. It may be absent where a `Ref` to it is null, and two owners may hold the same one, as the
/// previous version's records did.
template <class T>
class ListOf final : public Engine::Object {
public:
    ListOf() = default;
    explicit ListOf(ListStorage<T> items) : _items(std::move(items)) {}

    ListStorage<T>& Items() { return _items; }
    const ListStorage<T>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }

private:
    ListStorage<T> _items;
};

/// A stored dictionary, walked in the order its entries were added, which is the stored order.
template <class Key, class Value>
class DictionaryOf final : public Engine::Object {
public:
    using Entries = Engine::OrderedMap<Key, Value>;

    Entries& Items() { return _entries; }
    const Entries& Items() const { return _entries; }
    int Count() const { return _entries.Count(); }

private:
    Entries _entries;
};

template <class T>
using ListRef = Engine::Ref<ListOf<T>>;
template <class Key, class Value>
using DictionaryRef = Engine::Ref<DictionaryOf<Key, Value>>;

/// Puts a new empty list or dictionary, or a new record, where stored data left one absent.
template <class T>
void CreateWhenAbsent(Engine::Ref<T>& link) {
    if (!link) {
        link = Engine::New<T>();
    }
}

template <class T, class... Arguments>
ListRef<T> NewList(Arguments&&... arguments) {
    return Engine::New<ListOf<T>>(ListStorage<T>{std::forward<Arguments>(arguments)...});
}

template <class Key, class Value>
DictionaryRef<Key, Value> NewDictionary() {
    return Engine::New<DictionaryOf<Key, Value>>();
}

} // namespace Quill::FW2::Legacy
