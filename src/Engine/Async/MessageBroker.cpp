/*
 * Keeps one untyped event per message type, created when first asked for; Clear empties the
 * channels but leaves them in the map, so references from Channel stay valid.
 */
#include "Engine/Async/MessageBroker.h"

namespace Quill::Engine {

void MessageBroker::Clear() {
    for (auto& [type, channel] : _channels) {
        channel.RemoveSubscribers();
    }
}

const ObservableBase& MessageBroker::Channel(const std::type_info& type) {
    return _channels[type];
}

void MessageBroker::Raise(const std::type_info& type, EventArguments arguments) {
    // Looks up without inserting, so publishing an unheard type adds no channel.
    const auto channel = _channels.find(type);
    if (channel != _channels.end()) {
        channel->second.Listeners().Raise(arguments);
    }
}

} // namespace Quill::Engine
