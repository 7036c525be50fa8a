#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/CompletionSource.h"

#include <deque>

namespace Quill::Engine {

/// Lets tasks through one at a time, in the order they asked.
class AsyncGate {
public:
    static constexpr int NoTimeout = -1;

    /// Gives true once the caller holds the gate, and false when the time ran out first.
    Task<bool> Enter(int timeoutMilliseconds = NoTimeout, const CancellationToken& token = {});

    /// Hands the gate to the longest waiter, who goes on in the frame's task phase.
    void Release();

    bool IsHeld() const { return _isHeld; }

private:
    struct Waiter {
        CompletionSource<bool> entry;
        Subscriptions cancellation;
    };

    std::deque<Waiter> _waiters;
    bool _isHeld = false;
};

} // namespace Quill::Engine
