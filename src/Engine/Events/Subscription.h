#pragma once

#include "Engine/Core/Function.h"

#include <vector>

namespace Quill::Engine {

/// The engine's side of a subscription.
class Connection : public Counted {
public:
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

class Subscriptions;

/// The means to end a subscription early. Dropping it ends nothing: a subscription lasts as long as its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(Connection* connection) : _connection(connection) {}

    /// A subscription that stands for any clean-up: `onDispose` runs once, at the first `Dispose`.
    static Subscription FromAction(Action<> onDispose);

    bool IsActive() const { return _connection && _connection->IsOpen(); }

    /// Harmless twice, on an empty subscription, during a raise and after the event is gone.
    void Dispose();

private:
    CountedPointer<Connection> _connection;
};

/// Subscriptions that end together: on `Clear`, or when the collection goes.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(Subscriptions&&) = default;
    Subscriptions& operator=(Subscriptions&& other) noexcept;
    ~Subscriptions() { Clear(); }

    void operator+=(Subscription subscription);

    /// Ends them all. The collection can be filled again.
    void Clear();
    bool IsEmpty() const { return _subscriptions.empty(); }

private:
    std::vector<Subscription> _subscriptions;
};

} // namespace Quill::Engine
