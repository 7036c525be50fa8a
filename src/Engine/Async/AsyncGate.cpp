/*
 * Passes the _isHeld flag from caller to caller through a queue of completion sources. A timeout
 * or cancellation completes a waiter's entry but leaves it queued, so Release discards such
 * entries until one accepts the result.
 */
#include "Engine/Async/AsyncGate.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"

namespace Quill::Engine {

Task<bool> AsyncGate::Enter(int timeoutMilliseconds, const CancellationToken& token) {
    const CompletionSource<bool> entry;
    if (token.IsCanceled()) {
        entry.TrySetCanceled();
    } else if (!_isHeld) {
        _isHeld = true;
        entry.TrySetResult(true);
    } else if (timeoutMilliseconds == 0) {
        entry.TrySetResult(false);
    } else {
        _waiters.push_back({.entry = entry});
        _waiters.back().cancellation += token.Register([entry] { entry.TrySetCanceled(); });
        if (timeoutMilliseconds > 0) {
            const Wait timeout = WaitRealSeconds(static_cast<float>(timeoutMilliseconds) / 1000.0f);
            Global<Scheduler>().After(timeout, [entry] { entry.TrySetResult(false); });
        }
    }
    return entry.GetTask();
}

void AsyncGate::Release() {
    while (!_waiters.empty()) {
        const CompletionSource<bool> entry = _waiters.front().entry;
        _waiters.pop_front();
        // False means the wait had already timed out or been cancelled. On success _isHeld stays
        // true, as the gate passes straight to that waiter.
        if (entry.TrySetResult(true)) {
            return;
        }
    }
    _isHeld = false;
}

} // namespace Quill::Engine
