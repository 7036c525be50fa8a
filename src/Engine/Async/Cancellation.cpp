/*
 * Shares one CancellationState between a source, its copies and their tokens. Cancel sets the flag
 * and raises the event once; whoever registers later is called back at once, and Delay checks the
 * flag as it waits.
 */
#include "Engine/Async/Cancellation.h"

#include "Engine/Core/Errors.h"
#include "Engine/Events/Event.h"

namespace Quill::Engine {

class CancellationState final : public Counted {
public:
    void Cancel() {
        if (isCanceled) {
            return;
        }
        // A callback may drop the last token or source, which would delete this state while the
        // event is still being raised.
        const CountedPointer<CancellationState> keepAlive(this);
        // Set before raising, so that a callback which cancels again returns early.
        isCanceled = true;
        canceled.Raise();
        canceled.RemoveSubscribers();
    }

    bool isCanceled = false;
    Event<> canceled;
    /// Owns the callbacks, which last as long as the token can still be cancelled.
    Object callbackOwner;
    Subscriptions links;
};

bool CancellationToken::IsCanceled() const {
    return _state && _state->isCanceled;
}

void CancellationToken::ThrowIfCanceled() const {
    if (IsCanceled()) {
        throw CanceledError();
    }
}

Subscription CancellationToken::Register(Action<> callback) const {
    if (IsCanceled()) {
        callback();
    } else if (_state) {
        return _state->canceled.Subscribe(&_state->callbackOwner, std::move(callback));
    }
    return {};
}

CancellationSource::CancellationSource() {
    _token._state = CountedPointer<CancellationState>(new CancellationState());
}

CancellationSource CancellationSource::LinkedTo(const CancellationToken& first, const CancellationToken& second) {
    CancellationSource linked;
    CancellationState* state = linked._token._state.Get();
    for (const CancellationToken& token : {first, second}) {
        // If the token is already cancelled this runs at once, so the linked source is returned
        // cancelled.
        state->links += token.Register([state] { state->Cancel(); });
    }
    return linked;
}

void CancellationSource::Cancel() const {
    _token._state->Cancel();
}

Task<> Delay(int milliseconds, CancellationToken token) {
    if (milliseconds > 0) {
        const Deadline deadline(WaitRealSeconds(static_cast<float>(milliseconds) / 1000.0f));
        co_await WaitUntil([&] { return token.IsCanceled() || deadline.IsDue(false); });
    }
    // Also reached without a wait when milliseconds is zero or less, so a cancelled token still
    // throws.
    token.ThrowIfCanceled();
}

} // namespace Quill::Engine
