#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Signals/SignalBroadcaster.h"

namespace Quill::Trellis {

/// A component that hands events to the signal bus.
class SignalPublisher : public BaseBehaviour {};

/// A publisher on one broadcaster. It reaches the same subscribers as the broadcaster's own operations do.
template <class TBroadcaster>
class SignalPublisherOf : public SignalPublisher {
public:
    static void Describe(TypeBuilder<SignalPublisherOf>& type) { type.template Base<SignalPublisher>(); }

    template <class TSignal>
    void Publish(const TSignal& signal) const {
        TBroadcaster::Publish(signal);
    }

    template <class TSignal>
    Task<> PublishAsync(const TSignal& signal) const {
        return TBroadcaster::PublishAsync(signal);
    }
};

/// Over a `ScopedSignalBroadcaster`.
template <class TBroadcaster>
using ScopedSignalPublisher = SignalPublisherOf<TBroadcaster>;

/// Over the shared or the global broadcaster.
template <class TBroadcaster>
using UnscopedSignalPublisher = SignalPublisherOf<TBroadcaster>;

/// A component that sends and receives on the global bus.
class SignalComponent : public BaseBehaviour {
public:
    template <class T>
    void Publish(const T& message) const {
        GlobalSignalBroadcaster::Publish(message);
    }

    template <class T>
    Observable<T> Receive() const {
        return Global<GlobalBroker>().Receive<T>();
    }
};

using SerializedSignalComponent = SignalComponent;

} // namespace Quill::Trellis
