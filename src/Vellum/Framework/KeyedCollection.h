#pragma once

#include "Vellum/Framework/Contracts.h"

#include <string_view>
#include <vector>

namespace Quill::Vellum {

/// The operations that keyed and indexed collections share.
template <class T, class TKey>
class ILookUpCollection : public virtual Object {
public:
    virtual bool TryAdd(const Ref<T>& item) = 0;
    virtual bool TryGet(TKey key, Ref<T>& item) const = 0;
    virtual bool TryRemove(TKey key) = 0;

    virtual void Add(const Ref<T>& item) { TryAdd(item); }
    virtual void Remove(TKey key) { TryRemove(key); }

    /// Empty when there is none.
    Ref<T> Get(TKey key) const {
        Ref<T> item;
        return TryGet(key, item) ? item : nullptr;
    }

    bool Has(TKey key) const {
        Ref<T> item;
        return TryGet(key, item);
    }
};

/// Holds items that are `IHasKey`, and finds them by that key.
template <class T>
class IHasKeyedCollection : public ILookUpCollection<T, std::string_view> {
public:
    virtual std::vector<Ref<T>> KeyedCollection() const = 0;
};

/// Holds items that are `IHasIndex`, and finds them by that index.
template <class T>
class IHasIndexedCollection : public ILookUpCollection<T, int> {
public:
    virtual std::vector<Ref<T>> IndexedCollection() const = 0;
};

} // namespace Quill::Vellum
