#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Events/Event.h"

#include <vector>

namespace Quill::Engine {

/// An item that entered or left an `ObservableList`, and the position at which it did.
template <class T>
struct ListChange {
    int index = 0;
    T item;
};

/// A list that announces each addition and removal, just after it has happened.
template <class T>
class ObservableList {
public:
    const std::vector<T>& Items() const { return _items; }
    int Count() const { return Engine::Count(_items); }
    const T& At(int index) const { return Engine::At(_items, index); }

    Observable<ListChange<T>> ObserveAdd() const { return _added; }
    Observable<ListChange<T>> ObserveRemove() const { return _removed; }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void Insert(int index, T item) {
        InsertAt(_items, index, item);
        _added.Raise({index, std::move(item)});
    }

    void RemoveAt(int index) { _removed.Raise({index, Engine::RemoveAt(_items, index)}); }

    /// Removes the first equal item, and says whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(_items, item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    /// Announces no removals.
    void Clear() { _items.clear(); }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T> _items;
    Event<ListChange<T>> _added;
    Event<ListChange<T>> _removed;
};

} // namespace Quill::Engine
