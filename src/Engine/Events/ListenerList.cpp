#include "Engine/Events/ListenerList.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace Quill::Engine {

void ListenerList::Listener::Close() {
    owner = nullptr;
    sink = nullptr;
}

ListenerList::~ListenerList() {
    CloseListeners();
}

Subscription ListenerList::Connect(const Handle<Object>& owner, EventSink sink, HandlerKey key) {
    if (!owner && !owner.IsStale()) {
        throw ArgumentError("A subscription needs an owner.");
    }
    if (_listeners.size() == _listeners.capacity()) {
        DropClosedListeners();
    }
    auto* listener = new Listener();
    _listeners.emplace_back(listener);
    listener->owner = owner;
    listener->sink = std::move(sink);
    listener->key = key;
    return Subscription(listener);
}

void ListenerList::Disconnect(const Object* owner, HandlerKey key) {
    for (size_t index = 0; index < _listeners.size(); ++index) {
        const CountedPointer<Listener> listener = _listeners[index];
        if (listener->owner == owner && listener->key == key) {
            listener->Close();
        }
    }
}

void ListenerList::DisconnectAll() {
    // A closure released here may hold the last reference to this list.
    const CountedPointer<ListenerList> keepAlive(this);
    CloseListeners();
}

void ListenerList::CloseListeners() {
    // By index, with the dropping of closed ones held off as in a raise: a closure released here may connect to this
    // list or disconnect from it. Those it connects stay.
    ++_raiseDepth;
    const Finally leave([this] { --_raiseDepth; });
    const size_t count = _listeners.size();
    for (size_t index = 0; index < count; ++index) {
        _listeners[index]->Close();
    }
}

int ListenerList::SubscriberCount() const {
    return static_cast<int>(std::ranges::count_if(_listeners, [](const auto& listener) { return listener->IsOpen(); }));
}

void ListenerList::Raise(EventArguments arguments) {
    const CountedPointer<ListenerList> keepAlive(this);
    bool sawClosedListener = false;
    {
        ++_raiseDepth;
        const Finally leave([this] { --_raiseDepth; });
        const size_t count = _listeners.size();
        for (size_t index = 0; index < _bindings.size(); ++index) {
            _bindings[index].Invoke(arguments);
        }
        for (size_t index = 0; index < count; ++index) {
            const Listener& listener = *_listeners[index].Get();
            if (listener.owner) {
                listener.sink(arguments);
            } else {
                sawClosedListener = true;
            }
        }
    }
    if (sawClosedListener) {
        DropClosedListeners();
    }
}

void ListenerList::DropClosedListeners() {
    if (_raiseDepth > 0) {
        return;
    }
    // Releasing a closure can run any destructor, which may come back to this list or drop the last reference to it;
    // so the list is made whole first, and the closed ones wait in a list of their own that keeps its room.
    const CountedPointer<ListenerList> keepAlive(this);
    std::erase_if(_listeners, [this](const CountedPointer<Listener>& listener) {
        if (listener->IsOpen()) {
            return false;
        }
        _closed.push_back(listener);
        return true;
    });
    ++_raiseDepth;
    const Finally leave([this] { --_raiseDepth; });
    for (const CountedPointer<Listener>& listener : _closed) {
        listener->Close();
    }
    _closed.clear();
}

} // namespace Quill::Engine
