#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Event.h"

#include <typeindex>
#include <unordered_map>

namespace Quill::Engine {

/// Delivers each message to those who subscribed to exactly the type it is published as; its class and bases play
/// no role.
class MessageBroker {
public:
    template <class Message>
    Observable<Message> Receive() {
        return Observable<Message>(Channel(typeid(Message)));
    }

    template <class Message>
    void Publish(const std::type_identity_t<Message> message) {
        const void* arguments[] = {&message};
        Raise(typeid(Message), arguments);
    }

    /// Subscribes a receiver whose work the publisher waits for. It hears `PublishAsync` only.
    template <class Message>
    Subscription SubscribeAsync(const Handle<Object>& owner, Function<Task<>(Message)> receiver) {
        return Receive<Delivery<Message>>().Subscribe(owner, [receiver](const Delivery<Message>& delivery) {
            delivery.tasks.push_back(receiver(delivery.message));
        });
    }

    /// Starts every asynchronous receiver in turn, and completes when all of them have.
    template <class Message>
    Task<> PublishAsync(const std::type_identity_t<Message> message) {
        std::vector<Task<>> tasks;
        Publish<Delivery<Message>>({message, tasks});
        return WhenAll(std::move(tasks));
    }

    /// Ends every subscription.
    void Clear();

private:
    template <class Message>
    struct Delivery {
        const Message& message;
        std::vector<Task<>>& tasks;
    };

    const ObservableBase& Channel(const std::type_info& type);
    void Raise(const std::type_info& type, EventArguments arguments);

    // The arguments are untyped here; `Receive` and `Publish` agree on them through the key.
    std::unordered_map<std::type_index, Event<>> _channels;
};

} // namespace Quill::Engine
