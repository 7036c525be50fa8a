#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"

namespace Quill::Engine {

class CancellationState;

/// Lets work see that it is no longer wanted. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    bool IsCanceled() const;
    void ThrowIfCanceled() const;

    /// Runs `callback` on cancellation; at once if that has already happened.
    Subscription Register(Action<> callback) const;

private:
    friend class CancellationSource;

    CountedPointer<CancellationState> _state;
};

/// Cancels its tokens. Copies share it, and it needs no disposing.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled when either token is.
    static CancellationSource LinkedTo(const CancellationToken& first, const CancellationToken& second = {});

    CancellationToken Token() const { return _token; }
    bool IsCanceled() const { return _token.IsCanceled(); }
    void Cancel() const;

    bool operator==(const CancellationSource& other) const { return _token._state == other._token._state; }

private:
    CancellationToken _token;
};

/// Completes after that much real time, or as cancelled in the frame after the token is.
Task<> Delay(int milliseconds, CancellationToken token = {});

} // namespace Quill::Engine
