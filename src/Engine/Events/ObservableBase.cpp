/*
 * Builds observables that either own a listener list or wrap a connector function, and derives
 * further ones from them. An operator does nothing when it is made: it captures its upstream by
 * value, which shares the source, and connects to it once somebody subscribes. A raise then passes
 * through the sinks of the operators to the subscriber's own. In a grouped operator the upstream
 * sinks hold the group and the group holds their subscriptions, a cycle that lasts until the group
 * is closed.
 */
#include "Engine/Events/ObservableBase.h"

#include "Engine/Events/ListenerList.h"

namespace Quill::Engine {

namespace {

class OperatorSource final : public EventSource {
public:
    explicit OperatorSource(ObservableBase::Connector connector) : _connector(std::move(connector)) {}

    // The key is dropped here, so an operator's subscriber cannot be found by owner and key; it
    // ends through the returned subscription.
    Subscription Connect(const Handle<Object>& owner, EventSink sink, HandlerKey) override {
        return _connector(owner, std::move(sink));
    }

private:
    ObservableBase::Connector _connector;
};

/// Several upstream subscriptions that end as one. Their sinks hold it, and closing it lets go of them.
class ConnectionGroup final : public Connection {
public:
    void Add(Subscription subscription) {
        _members += std::move(subscription);
        // The group may have closed while this subscription was still being made, for instance
        // when `end` fires during its own connecting. The newcomer is then ended at once.
        if (!_isOpen) {
            _members.Clear();
        }
    }

    void Close() override {
        // Marked closed before the members go, so that whatever their closing adds to the group is
        // ended too.
        _isOpen = false;
        _members.Clear();
    }

    bool IsOpen() const override { return _isOpen; }

private:
    Subscriptions _members;
    bool _isOpen = true;
};

/// Makes an operator whose every subscriber gets a `ConnectionGroup` of its own.
template <class Connect>
ObservableBase GroupedOperator(Connect connect) {
    return ObservableBase([connect](const Handle<Object>& owner, EventSink sink) {
        const CountedPointer<ConnectionGroup> group(new ConnectionGroup());
        connect(group, owner, sink);
        return Subscription(group.Get());
    });
}

} // namespace

ObservableBase::ObservableBase(Connector connector) : _source(new OperatorSource(std::move(connector))) {}

// Asking for `Source()` makes the other's list if it had none. Copying an empty pointer would let
// each side make its own list later, and subscribers of one would miss the raises of the other.
ObservableBase::ObservableBase(const ObservableBase& other) : _source(&other.Source()) {}

ObservableBase& ObservableBase::operator=(const ObservableBase& other) {
    _source = CountedPointer<EventSource>(&other.Source());
    return *this;
}

Subscription ObservableBase::Connect(const Handle<Object>& owner, EventSink sink, HandlerKey key) const {
    return Source().Connect(owner, std::move(sink), key);
}

void ObservableBase::Disconnect(const Object* owner, HandlerKey key) const {
    // Without a source nobody has connected, so no list is made just to search it.
    if (_source) {
        _source->Disconnect(owner, key);
    }
}

ObservableBase ObservableBase::Relayed(Action<EventArguments, const EventSink&> relay) const {
    return ObservableBase([upstream = *this, relay](const Handle<Object>& owner, EventSink sink) {
        return upstream.Connect(owner, [relay, sink](EventArguments arguments) { relay(arguments, sink); });
    });
}

ObservableBase ObservableBase::Limited(int count) const {
    return GroupedOperator([upstream = *this, count](auto group, const auto& owner, EventSink sink) {
        // The subscriber gets a subscription that has already ended, and the upstream is never
        // connected.
        if (count <= 0) {
            group->Close();
            return;
        }
        // The count belongs to this one subscriber. With a count of 2, the first raise leaves 1
        // and is delivered; the second leaves 0, closes the group and is still delivered.
        group->Add(upstream.Connect(owner, [group, sink, remaining = count](EventArguments arguments) mutable {
            // Closed first, so that a handler which raises the event again is not called once too often.
            if (--remaining == 0) {
                group->Close();
            }
            sink(arguments);
        }));
    });
}

ObservableBase ObservableBase::EndedBy(const ObservableBase& end) const {
    return GroupedOperator([upstream = *this, end](auto group, const auto& owner, EventSink sink) {
        // `end` goes first: if both are the same event, its listener closes the group before the
        // upstream's turn comes, so that raise is not delivered.
        group->Add(end.Connect(owner, [group](EventArguments) { group->Close(); }));
        group->Add(upstream.Connect(owner, [group, sink](EventArguments arguments) { sink(arguments); }));
    });
}

ObservableBase ObservableBase::MergedWith(const ObservableBase& other) const {
    return GroupedOperator([first = *this, other](auto group, const auto& owner, EventSink sink) {
        const EventSink shared = [group, sink](EventArguments arguments) { sink(arguments); };
        group->Add(first.Connect(owner, shared));
        group->Add(other.Connect(owner, shared));
    });
}

ObservableBase ObservableBase::Postponed(Function<Action<>(EventArguments, const EventSink&)> capture) const {
    return GroupedOperator([upstream = *this, capture](auto group, const auto& owner, EventSink sink) {
        group->Add(upstream.Connect(owner, [group, owner, sink, capture](EventArguments arguments) {
            // The arguments are captured now, since their addresses need not outlive the raise.
            // Owner and group are checked again at delivery, as either may have ended by then.
            RunAtEndOfNextFrame([group, owner, deliver = capture(arguments, sink)] {
                if (owner && group->IsOpen()) {
                    deliver();
                }
            });
        }));
    });
}

EventSource& ObservableBase::Source() const {
    if (!_source) {
        _source = CountedPointer<EventSource>(new ListenerList());
    }
    return *_source.Get();
}

} // namespace Quill::Engine
