/*
 * Drives nested coroutines a step at a time. Each step goes down to the innermost routine still
 * waiting, and the wait it stops at becomes the deadline of the RunningRoutine. An error stays in
 * the promise of the routine that threw until await_resume rethrows it, in the awaiting routine or
 * out of Advance.
 */
#include "Engine/Async/Routine.h"

#include "Engine/Core/Log.h"

namespace Quill::Engine {

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
}

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

bool Routine::Advance() {
    if (Step()) {
        return true;
    }
    await_resume();
    return false;
}

const Wait& Routine::CurrentWait() const {
    if (!_coroutine) {
        ThrowNullReference();
    }
    const RoutinePromise& promise = _coroutine.promise();
    return promise._inner ? promise._inner->CurrentWait() : promise._wait;
}

void Routine::await_suspend(std::coroutine_handle<RoutinePromise> outer) {
    outer.promise()._inner = this;
}

void Routine::await_resume() const {
    if (_coroutine && _coroutine.promise()._error) {
        std::rethrow_exception(std::exchange(_coroutine.promise()._error, nullptr));
    }
}

bool Routine::Step() {
    if (!_coroutine || _coroutine.done()) {
        return false;
    }
    RoutinePromise& promise = _coroutine.promise();
    if (promise._inner && promise._inner->Step()) {
        return true;
    }
    // Cleared before resuming, because the resumed body may await another routine and set it
    // again.
    promise._inner = nullptr;
    _coroutine.resume();
    return !_coroutine.done();
}

void RoutinePromise::Suspend(const Task<>& task) {
    _wait = WaitUntil([task] { return task.IsCompleted(); });
}

void RunningRoutine::Step() {
    const Object* source = host.Get();
    bool isWaiting = false;
    isInsideStep = true;
    // If Advance throws, isWaiting stays false and the routine is stopped below.
    LogFailureOf(source, [&] { isWaiting = routine.Advance(); });
    isInsideStep = false;
    if (isWaiting && isRunning) {
        deadline = Deadline(routine.CurrentWait());
    } else {
        Stop();
    }
}

void RunningRoutine::Stop() {
    isRunning = false;
    // A coroutine must not be destroyed while it executes, so a Stop from inside the step only
    // clears isRunning; Step then calls Stop again once the body has returned.
    if (!isInsideStep) {
        const CountedPointer<RunningRoutine> keepAlive(this);
        deadline = {};
        routine = {};
    }
}

void RoutineHandle::Stop() const {
    if (_routine) {
        _routine->Stop();
    }
}

Wait RoutineHandle::UntilEnded() const {
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

} // namespace Quill::Engine
