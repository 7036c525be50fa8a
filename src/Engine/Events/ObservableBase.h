#pragma once

#include "Engine/Events/Subscription.h"

#include <array>
#include <cstring>

namespace Quill::Engine {

/// The addresses of a raise's arguments. Only the typed shells know what they point at.
using EventArguments = const void* const*;
using EventSink = Action<EventArguments>;

/// Tells one member-function handler from another. Lambdas have the empty key.
struct HandlerKey {
    std::array<char, 2 * sizeof(void*)> bytes = {};

    template <class Method>
    static HandlerKey Of(Method method) {
        static_assert(sizeof(method) == sizeof(bytes));
        HandlerKey key;
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }

    bool operator==(const HandlerKey&) const = default;
};

/// Where an observable's values come from: an event's own listeners, or an operator over another source.
class EventSource : public Counted {
public:
    virtual Subscription Connect(const Handle<Object>& owner, EventSink sink, HandlerKey key) = 0;
    virtual void Disconnect(const Object*, HandlerKey) {}
};

/// Runs `action` at the end of the next frame. The scheduler defines it, in the folder of tasks and routines, which
/// lies above the events and holds every wait of the frame.
void RunAtEndOfNextFrame(Action<> action);

/// The untyped half of `Observable`, compiled once. Copies share their source.
class ObservableBase {
public:
    using Connector = Function<Subscription(const Handle<Object>&, EventSink)>;

    ObservableBase() = default;
    explicit ObservableBase(Connector connector);
    ObservableBase(const ObservableBase& other);
    ObservableBase& operator=(const ObservableBase& other);

    Subscription Connect(const Handle<Object>& owner, EventSink sink, HandlerKey key = {}) const;
    void Disconnect(const Object* owner, HandlerKey key) const;

protected:
    /// `relay` gets each raise with the subscriber's sink, and passes on what it likes.
    ObservableBase Relayed(Action<EventArguments, const EventSink&> relay) const;
    ObservableBase Limited(int count) const;
    ObservableBase EndedBy(const ObservableBase& end) const;
    ObservableBase MergedWith(const ObservableBase& other) const;
    /// `capture` copies a raise's arguments into an action that delivers them.
    ObservableBase Postponed(Function<Action<>(EventArguments, const EventSink&)> capture) const;

    EventSource& Source() const;

    // Made on first use: most events of most objects never get a listener.
    mutable CountedPointer<EventSource> _source;
};

} // namespace Quill::Engine
