#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/CompletionSource.h"
#include "FW2/Fwd.h"

#include <memory>

/// Turns the callbacks of an outside service into a task.
namespace Quill::FW2::AsyncWrapper {

/// Takes the undoing of whatever the operation has hooked up; a later one replaces an earlier one.
using SetDispose = Action<Action<>>;

/// `invoke` starts the operation, even when the token is cancelled already, and the operation completes the source.
/// The undoing runs on cancellation and when `invoke` throws, but not when the operation completes by itself. What
/// `invoke` throws reaches whoever awaits the task.
template <class T>
Task<T> Wrap(const Action<CompletionSource<T>, SetDispose>& invoke, const CancellationToken& token = {}) {
    const CompletionSource<T> source;
    const auto dispose = std::make_shared<Action<>>();
    Subscription registration = token.Register([source, dispose] {
        if (!source.IsCompleted()) {
            dispose->InvokeIfSet();
            source.TrySetCanceled();
        }
    });
    try {
        invoke(source, [dispose](const Action<>& undo) { *dispose = undo; });
    } catch (...) {
        dispose->InvokeIfSet();
        source.TrySetError(std::current_exception());
    }
    source.GetTask().OnCompleted([registration]() mutable { registration.Dispose(); });
    return source.GetTask();
}

/// For an operation with nothing to undo.
template <class T>
Task<T> Wrap(const Action<CompletionSource<T>>& invoke, const CancellationToken& token = {}) {
    return Wrap<T>([&invoke](const CompletionSource<T>& source, const SetDispose&) { invoke(source); }, token);
}

} // namespace Quill::FW2::AsyncWrapper
