#pragma once

#include "Engine/Core/Counted.h"
#include "Engine/Core/Handle.h"

#include <type_traits>

namespace Quill::Engine {

template <class Signature>
class Function;

/// A stored callback. Copies share one closure and compare equal, and a call keeps its closure alive, so a callback
/// may clear or replace itself while it runs. Calling an empty one throws `NullReferenceError`.
template <class Result, class... Parameters>
class Function<Result(Parameters...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    template <class Callable>
        requires(!std::is_same_v<Callable, Function> && std::is_invocable_r_v<Result, Callable&, Parameters...>)
    Function(Callable callable) : _closure(new ClosureOf<Callable>(static_cast<Callable&&>(callable))) {}

    explicit operator bool() const { return static_cast<bool>(_closure); }
    bool operator==(const Function& other) const { return _closure == other._closure; }

    Result operator()(Parameters... arguments) const {
        if (!_closure) {
            ThrowNullReference();
        }
        const CountedPointer<Closure> running = _closure;
        return running->Invoke(static_cast<Parameters&&>(arguments)...);
    }

    void InvokeIfSet(Parameters... arguments) const {
        if (_closure) {
            (*this)(static_cast<Parameters&&>(arguments)...);
        }
    }

private:
    struct Closure : Counted {
        virtual Result Invoke(Parameters&&... arguments) = 0;
    };

    template <class Callable>
    struct ClosureOf final : Closure {
        explicit ClosureOf(Callable&& source) : callable(static_cast<Callable&&>(source)) {}

        Result Invoke(Parameters&&... arguments) override {
            return static_cast<Result>(callable(static_cast<Parameters&&>(arguments)...));
        }

        Callable callable;
    };

    CountedPointer<Closure> _closure;
};

template <class... Parameters>
using Action = Function<void(Parameters...)>;

/// A callback that does nothing once `owner` is destroyed, so it may capture `this`. Use it for every completion
/// that is handed to somebody else: `view->Dismiss(WhileAlive(this, [this] { Close(); }))`.
template <class Callable>
    requires(!std::is_member_function_pointer_v<Callable>)
auto WhileAlive(Handle<Object> owner, Callable callable) {
    return [owner, callable]<class... Arguments>(Arguments&&... arguments) mutable -> void
               requires std::is_invocable_v<Callable&, Arguments...>
    {
        if (owner) {
            callable(static_cast<Arguments&&>(arguments)...);
        }
    };
}

/// The same for a member function: `WhileAlive(this, &Popup::Close)`.
template <class Owner, class Class, class Result, class... Parameters>
auto WhileAlive(Owner* owner, Result (Class::*method)(Parameters...)) {
    return [target = Handle<Owner>(owner), method](Parameters... arguments) {
        if (target) {
            (target.Get()->*method)(static_cast<Parameters&&>(arguments)...);
        }
    };
}

/// Runs a callback on every way out of a scope.
template <class Callable>
class [[nodiscard]] Finally {
public:
    explicit Finally(Callable callable) : _callable(std::move(callable)) {}
    Finally(const Finally&) = delete;
    ~Finally() { _callable(); }

private:
    Callable _callable;
};

} // namespace Quill::Engine
