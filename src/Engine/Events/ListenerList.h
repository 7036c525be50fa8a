#pragma once

#include "Engine/Core/AnyValue.h"
#include "Engine/Core/Counted.h"
#include "Engine/Events/ObservableBase.h"

#include <span>
#include <string>
#include <vector>

namespace Quill::Engine {

struct MethodInfo;

/// Copies a raise's arguments into `values`, for methods that are called by name, and says how many there are.
using ArgumentBoxer = size_t (*)(EventArguments arguments, AnyValue* values);

/// The value that a binding passes in place of the event's arguments, read once from the file. The copies of the
/// binding share it, and each raise holds it while the method runs: the method reads it in place, where a copy of a
/// text would take memory at every raise, and may drop the binding meanwhile.
struct BoundConstant final : Counted {
    explicit BoundConstant(AnyValue value) : value(std::move(value)) {}

    const AnyValue value;
};

/// A method that a content file has bound to an event.
struct EventBinding {
    static constexpr size_t MaxArguments = 4;

    Handle<Object> target;
    /// The overloads that may take the event's arguments, the closest fit first. Each raise calls the first that
    /// takes what it brings, so that an argument reaches the overload of its own class.
    std::vector<const MethodInfo*> overloads;
    /// Null when the methods take `constant`, or nothing, in place of the event's arguments.
    ArgumentBoxer box = nullptr;
    /// Null when the file gave none.
    CountedPointer<BoundConstant> constant;
    /// As written in the file.
    std::string text;

    /// Calls the method by its description, which the reflection that reads bindings defines, above the events.
    void Invoke(EventArguments arguments) const;

private:
    const MethodInfo& OverloadFor(std::span<const AnyValue> values) const;
};

/// The bindings and subscribers of one event.
class ListenerList final : public EventSource {
public:
    ~ListenerList() override;

    Subscription Connect(const Handle<Object>& owner, EventSink sink, HandlerKey key) override;
    void Disconnect(const Object* owner, HandlerKey key) override;
    void DisconnectAll();
    int SubscriberCount() const;

    /// Calls the bindings, then the subscribers. Those added meanwhile wait for the next raise; those removed are
    /// not called.
    void Raise(EventArguments arguments);

    const std::vector<EventBinding>& Bindings() const { return _bindings; }
    void SetBindings(std::vector<EventBinding> bindings) { _bindings = std::move(bindings); }

private:
    struct Listener final : Connection {
        Handle<Object> owner;
        EventSink sink;
        HandlerKey key;

        void Close() override;
        bool IsOpen() const override { return static_cast<bool>(owner); }
    };

    void CloseListeners();
    void DropClosedListeners();

    std::vector<EventBinding> _bindings;
    std::vector<CountedPointer<Listener>> _listeners;
    /// Those being dropped, while their closures are released.
    std::vector<CountedPointer<Listener>> _closed;
    int _raiseDepth = 0;
};

} // namespace Quill::Engine
