#pragma once

#include "Engine/Async/MessageBroker.h"
#include "Engine/Core/Global.h"
#include "Trellis/Signals/Signal.h"

namespace Quill::Trellis {

/// A broadcaster whose broker lasts for the whole run. `Scope` names the broker and says which signals it carries.
///
/// A subscriber gets what is published as exactly its type, at once and in subscription order. Nothing is caught: a
/// subscriber that throws keeps the signal from the rest.
template <class Scope>
class SignalBroadcaster {
public:
    /// `Subscribe<OnPausedEventData>(this, [this] { ... })`. It ends with `owner`, or when disposed.
    template <class TSignal, class Owner, class Handler>
    static Subscription Subscribe(const Owner& owner, Handler onNext) {
        return BrokerFor<TSignal>().template Receive<TSignal>().Subscribe(owner, std::move(onNext));
    }

    /// `Subscribe(this, &Hud::OnPaused)`: the method's parameter names the signal.
    template <class Owner, class Class, class Result, class Parameter>
    static Subscription Subscribe(Owner* owner, Result (Class::*onNext)(Parameter)) {
        using TSignal = std::remove_cvref_t<Parameter>;
        return BrokerFor<TSignal>().template Receive<TSignal>().Subscribe(owner, onNext);
    }

    /// The receiver hears `PublishAsync` only.
    template <class TSignal>
    static Subscription SubscribeAsync(const Handle<Object>& owner,
                                       std::type_identity_t<Function<Task<>(TSignal)>> receiver) {
        return BrokerFor<TSignal>().template SubscribeAsync<TSignal>(owner, std::move(receiver));
    }

    template <class TSignal>
    static void Publish(const TSignal& signal) {
        BrokerFor<TSignal>().template Publish<TSignal>(signal);
    }

    /// Completes when every asynchronous receiver has.
    template <class TSignal>
    static Task<> PublishAsync(const TSignal& signal) {
        return BrokerFor<TSignal>().template PublishAsync<TSignal>(signal);
    }

private:
    template <class TSignal>
    static MessageBroker& BrokerFor() {
        static_assert(Scope::template Carries<TSignal>, "This record does not belong to the broadcaster's channel.");
        return Global<Scope>();
    }
};

template <class TChannel>
struct ChannelBroker : MessageBroker {
    template <class TSignal>
    static constexpr bool Carries = SignalOfChannel<TSignal, TChannel>;
};

struct UnscopedBroker : MessageBroker {
    template <class TSignal>
    static constexpr bool Carries = true;
};

struct SharedBroker : UnscopedBroker {};
struct GlobalBroker : UnscopedBroker {};

/// The bus of one channel: `using AudioEventBroadcaster = ScopedSignalBroadcaster<IAudioEventChannel>;`
template <class TChannel>
using ScopedSignalBroadcaster = SignalBroadcaster<ChannelBroker<TChannel>>;

/// A bus for signals of any type, apart from the global one.
using SharedSignalBroadcaster = SignalBroadcaster<SharedBroker>;

/// The bus of the kernel's signals and of `SignalComponent`, for signals of any type.
using GlobalSignalBroadcaster = SignalBroadcaster<GlobalBroker>;

} // namespace Quill::Trellis
