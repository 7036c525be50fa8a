#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Scene/Component.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

enum class CoroutineState { Finished, Terminated, Created, Running, Paused };
QUILL_ENUM(CoroutineState, Finished, Terminated, Created, Running, Paused);

/// A routine that its owner can pause, resume and stop. An operation that does not suit the state does nothing. If
/// the routine throws, or its host is deactivated or destroyed, the wrapper stays in its last state.
class CoroutineWrapper : public virtual Object {
public:
    explicit CoroutineWrapper(Routine routine) : _routine(std::move(routine)) {}
    CoroutineWrapper(const Handle<Component>& target, Routine routine, bool startImmediately);

    CoroutineState State() const { return _state; }

    /// Free for the owner's use.
    int Tag() const { return _tag; }
    void SetTag(int tag) { _tag = tag; }

    /// On the target, if it has one.
    virtual void Start();
    /// The routine's first step runs inside the call.
    virtual void StartFor(const Handle<Component>& host);
    virtual void Pause();
    virtual void Resume();
    /// The routine takes no further step, and `Finish` follows when that step would have come.
    virtual void Stop();
    /// Notifies in any state.
    virtual void Finish() { ChangeState(CoroutineState::Finished); }

    Observable<Handle<CoroutineWrapper>, CoroutineState> OnStateChanged() const { return _onStateChanged; }

private:
    bool IsUnderWay() const { return _state == CoroutineState::Running || _state == CoroutineState::Paused; }
    void ChangeState(CoroutineState state);
    Routine Drive(Routine routine);

    int _tag = 0;
    Event<Handle<CoroutineWrapper>, CoroutineState> _onStateChanged;
    CoroutineState _state = CoroutineState::Created;
    /// Only until the start: a routine keeps its component alive, and that component usually holds the wrapper.
    Routine _routine;
    Handle<Component> _target;
};

} // namespace Quill::Trellis
