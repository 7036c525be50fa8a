#pragma once

#include "Engine/Core/AnyValue.h"
#include "Engine/Core/Function.h"
#include "Trellis/Fwd.h"

#include <type_traits>
#include <vector>

namespace Quill::Trellis {

/// Values that a transition hands on unread: to its animations, its completion and its event.
using UIOptions = std::vector<AnyValue>;

/// Hears that a transition has ended. It is made from a callable that takes who ran the transition, what it happened
/// to and its options, or from one that takes nothing: `WhileAlive(this, [this] { Close(); })`. It may be empty.
template <class Owner, class Item>
class UICompletion {
public:
    template <class Callable>
    static constexpr bool TakesArguments =
        std::is_invocable_v<Callable&, const Handle<Owner>&, const Handle<Item>&, const UIOptions&>;

    UICompletion() = default;
    UICompletion(std::nullptr_t) {}

    template <class Callable>
        requires TakesArguments<Callable>
    UICompletion(Callable callable) : _callback(std::move(callable)) {}

    template <class Callable>
        requires(std::is_invocable_v<Callable&> && !TakesArguments<Callable>)
    UICompletion(Callable callable) : _callback(IgnoringArguments(std::move(callable))) {}

    explicit operator bool() const { return static_cast<bool>(_callback); }

    void InvokeIfSet(const Handle<Owner>& owner, const Handle<Item>& item, const UIOptions& options) const {
        _callback.InvokeIfSet(owner, item, options);
    }

private:
    using Callback = Action<const Handle<Owner>&, const Handle<Item>&, const UIOptions&>;

    static Callback IgnoringArguments(const Action<>& action) {
        return [action](const Handle<Owner>&, const Handle<Item>&, const UIOptions&) { action.InvokeIfSet(); };
    }

    Callback _callback;
};

} // namespace Quill::Trellis
