#pragma once

#include "Engine/Events/ListenerList.h"
#include "Engine/Events/ObservableBase.h"

#include <type_traits>
#include <utility>

namespace Quill::Engine {

template <class Indices, class... Values>
struct EventUnpacker;

template <size_t... Indices, class... Values>
struct EventUnpacker<std::index_sequence<Indices...>, Values...> {
    /// Calls `callable` with a raise's arguments, or with none if it takes none.
    template <class Callable>
    static decltype(auto) Call(Callable& callable, [[maybe_unused]] EventArguments arguments) {
        if constexpr (std::is_invocable_v<Callable&, const Values&...>) {
            return callable(*static_cast<const Values*>(arguments[Indices])...);
        } else {
            return callable();
        }
    }

    template <class Owner, class Method>
    static void Call(Owner* owner, Method method, [[maybe_unused]] EventArguments arguments) {
        if constexpr (std::is_invocable_v<Method, Owner*, const Values&...>) {
            (owner->*method)(*static_cast<const Values*>(arguments[Indices])...);
        } else {
            (owner->*method)();
        }
    }

    static size_t Box([[maybe_unused]] EventArguments arguments, [[maybe_unused]] AnyValue* values) {
        ((values[Indices] = AnyValue(*static_cast<const Values*>(arguments[Indices]))), ...);
        return sizeof...(Values);
    }
};

/// The listening side of an event, passed and returned by value. A default one never emits; nothing is replayed.
template <class... Values>
class Observable : public ObservableBase {
public:
    using Unpacker = EventUnpacker<std::index_sequence_for<Values...>, Values...>;

    Observable() = default;
    explicit Observable(const ObservableBase& source) : ObservableBase(source) {}

    /// Calls `handler` with each raise's values (or with none) for as long as `owner` lives, so it may capture `this`.
    template <class Handler>
        requires(!std::is_member_function_pointer_v<Handler>)
    Subscription Subscribe(const Handle<Object>& owner, Handler handler) const {
        return Connect(owner, [handler](EventArguments arguments) mutable { Unpacker::Call(handler, arguments); });
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Subscription Subscribe(Owner* owner, Method method) const {
        const auto sink = [owner, method](EventArguments arguments) { Unpacker::Call(owner, method, arguments); };
        return Connect(owner, sink, HandlerKey::Of(method));
    }

    /// Removes a member-function handler from an event (not from the result of an operator).
    template <class Method>
    void Unsubscribe(const Object* owner, Method method) const {
        Disconnect(owner, HandlerKey::Of(method));
    }

    /// Subscribes a member-function handler after removing its earlier subscription, so that it is held once.
    template <class Owner, class Method>
    Subscription Resubscribe(Owner* owner, Method method) const {
        Unsubscribe(owner, method);
        return Subscribe(owner, method);
    }

    template <class Predicate>
    Observable Where(Predicate predicate) const {
        return Observable(Relayed([predicate](EventArguments arguments, const EventSink& sink) mutable {
            if (Unpacker::Call(predicate, arguments)) {
                sink(arguments);
            }
        }));
    }

    template <class Selector>
    auto Select(Selector selector) const {
        using Result = std::remove_cvref_t<decltype(Unpacker::Call(selector, nullptr))>;
        return Observable<Result>(Relayed([selector](EventArguments arguments, const EventSink& sink) mutable {
            const Result result = Unpacker::Call(selector, arguments);
            const void* selected[] = {&result};
            sink(selected);
        }));
    }

    /// The same raises with the values converted, such as a handle to one of its interfaces.
    template <class... Converted>
    Observable<Converted...> As() const {
        return Observable<Converted...>(Relayed([](EventArguments arguments, const EventSink& sink) {
            auto convert = [&sink](const Converted&... values) {
                const void* converted[] = {&values..., nullptr};
                sink(converted);
            };
            Unpacker::Call(convert, arguments);
        }));
    }

    Observable Take(int count) const { return Observable(Limited(count)); }
    Observable First() const { return Take(1); }
    Observable TakeUntil(const ObservableBase& end) const { return Observable(EndedBy(end)); }
    Observable Merge(const Observable& other) const { return Observable(MergedWith(other)); }

    /// Each raise again one frame later, at the end of that frame.
    Observable DelayFrame() const {
        return Observable(Postponed([](EventArguments arguments, const EventSink& sink) {
            auto capture = [&sink](const Values&... values) -> Action<> {
                return [sink, values...] {
                    const void* copies[] = {&values..., nullptr};
                    sink(copies);
                };
            };
            return Unpacker::Call(capture, arguments);
        }));
    }
};

/// Tells listeners that something happened: at once, in subscription order, after any methods that content has bound
/// to it. Handlers may subscribe, unsubscribe, raise it again or destroy its owner; one that throws skips the rest.
template <class... Values>
class Event : public Observable<Values...> {
public:
    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    void Raise(Values... values) const {
        if (this->_source) {
            const void* arguments[] = {&values..., nullptr};
            Listeners().Raise(arguments);
        }
    }

    /// How many methods content has bound to it. Subscribers do not count.
    int BindingCount() const { return this->_source ? static_cast<int>(Listeners().Bindings().size()) : 0; }
    bool IsWired() const { return BindingCount() > 0; }
    bool HasSubscribers() const { return this->_source && Listeners().SubscriberCount() > 0; }

    /// Ends every subscription. Bindings stay.
    void RemoveSubscribers() { Listeners().DisconnectAll(); }

    /// Ends every subscription and drops the bindings too.
    void Clear() {
        RemoveSubscribers();
        Listeners().SetBindings({});
    }

    ListenerList& Listeners() const { return static_cast<ListenerList&>(this->Source()); }
};

} // namespace Quill::Engine
