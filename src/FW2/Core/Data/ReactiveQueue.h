/*
 * Wraps an observable list as a queue with its front at index 0, so that the list's own
 * notifications announce arrivals and departures. Items join at the end unless given an index, and
 * leave from the front. On an empty queue the plain calls throw, while the `Try` calls return
 * false.
 */
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Events/ObservableList.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// A queue that announces who joins and who leaves, and lets some jump it.
template <class T>
class ReactiveQueue {
public:
    /// Front first.
    ObservableList<T>& Collection() { return _collection; }
    const ObservableList<T>& Collection() const { return _collection; }

    void Enqueue(T item) { _collection.Add(std::move(item)); }
    void Insert(int index, T item) { _collection.Insert(index, std::move(item)); }
    /// Puts it at the front.
    void Push(T item) { Insert(0, std::move(item)); }

    T Peek() const {
        if (IsEmpty()) {
            throw InvalidOperationError("Queue is empty");
        }
        return _collection.At(0);
    }

    T Dequeue() {
        // Throws on an empty queue before anything is removed. The item is copied out first, as
        // removal takes it from the list.
        T item = Peek();
        _collection.RemoveAt(0);
        return item;
    }

    bool TryPeek(T& item) const {
        // An empty queue overwrites `item` with a default value, so the caller's old one is lost
        // even when this returns false.
        item = IsEmpty() ? T() : Peek();
        return !IsEmpty();
    }

    bool TryDequeue(T& item) {
        if (!TryPeek(item)) {
            return false;
        }
        _collection.RemoveAt(0);
        return true;
    }

    Observable<ListChange<T>> ObserveEnqueue() const { return _collection.ObserveAdd(); }
    // Watches the list itself, so a removal made through `Collection()` is announced too.
    Observable<ListChange<T>> ObserveDequeue() const { return _collection.ObserveRemove(); }

private:
    bool IsEmpty() const { return _collection.Count() == 0; }

    ObservableList<T> _collection;
};

} // namespace Quill::FW2
