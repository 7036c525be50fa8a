/*
 * Ends connections singly or together, and lets a plain action stand in for a connection. What is
 * to be closed is first moved out of its holder, so that code run by the closing can come back
 * without ending the same thing twice.
 */
#include "Engine/Events/Subscription.h"

namespace Quill::Engine {

namespace {

class ActionConnection final : public Connection {
public:
    explicit ActionConnection(Action<> onClose) : _onClose(std::move(onClose)) {}

    // Emptied before the call, so an action that closes its own connection finds nothing left to
    // run.
    void Close() override { std::exchange(_onClose, nullptr).InvokeIfSet(); }
    bool IsOpen() const override { return static_cast<bool>(_onClose); }

private:
    Action<> _onClose;
};

} // namespace

Subscription Subscription::FromAction(Action<> onDispose) {
    return Subscription(new ActionConnection(std::move(onDispose)));
}

void Subscription::Dispose() {
    if (const CountedPointer<Connection> connection = std::move(_connection)) {
        connection->Close();
    }
}

Subscriptions& Subscriptions::operator=(Subscriptions&& other) noexcept {
    // The old ones must be ended here, since merely dropping a subscription leaves it running.
    Clear();
    _subscriptions = std::move(other._subscriptions);
    return *this;
}

void Subscriptions::operator+=(Subscription subscription) {
    // Ended ones are swept out only when the room is used up: with 8 of 8 places taken and 3 of
    // them ended, the newcomer needs no growth.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        std::erase_if(_subscriptions, [](const Subscription& held) { return !held.IsActive(); });
    }
    _subscriptions.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    for (Subscription& subscription : std::exchange(_subscriptions, {})) {
        subscription.Dispose();
    }
}

} // namespace Quill::Engine
