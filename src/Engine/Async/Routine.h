#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Async/Wait.h"

namespace Quill::Engine {

class RoutinePromise;

/// Work that a component does a step at a time. It does nothing until `Component::StartRoutine` runs it or another
/// routine awaits it. It can await a `Wait`, another routine, or a task (which it looks at once a frame).
class [[nodiscard]] Routine {
public:
    Routine() = default;
    explicit Routine(std::coroutine_handle<RoutinePromise> coroutine) : _coroutine(coroutine) {}
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_coroutine); }

    /// Runs it to its next wait. False when it has ended; what it throws is thrown from here.
    bool Advance();
    /// What it waits for since the last `Advance`.
    const Wait& CurrentWait() const;

    bool await_ready() { return !Advance(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> outer);
    void await_resume() const;

private:
    /// `Advance`, but a failure stays in the promise.
    bool Step();

    std::coroutine_handle<RoutinePromise> _coroutine;
};

class RoutinePromise : public CoroutineOwner {
public:
    using CoroutineOwner::CoroutineOwner;

    Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    void Suspend(const Wait& wait) { _wait = wait; }
    void Suspend(const Task<>& task);

private:
    friend class Routine;

    Wait _wait;
    Routine* _inner = nullptr;
    std::exception_ptr _error;
};

/// A routine that has been started on a host.
struct RunningRoutine final : Counted {
    // Kept for the next as the frames of coroutines are, so that an effect that starts a routine every few seconds
    // allocates nothing once it has run.
    static void* operator new(size_t size) { return CoroutineFrames::Allocate(size); }
    static void operator delete(void* record, size_t size) noexcept { CoroutineFrames::Release(record, size); }

    Routine routine;
    Handle<Object> host;
    Deadline deadline;
    bool isRunning = true;
    bool isInsideStep = false;

    void Step();
    void Stop();
};

/// Names a started routine, to stop it. Tests true while it runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine* routine) : _routine(routine) {}

    bool IsRunning() const { return _routine && _routine->isRunning; }
    explicit operator bool() const { return IsRunning(); }

    /// Harmless when it has ended. A routine that stops itself still runs on to its next wait.
    void Stop() const;

    /// A wait that lasts until the routine has ended or been stopped.
    Wait UntilEnded() const;

private:
    CountedPointer<RunningRoutine> _routine;
};

} // namespace Quill::Engine

template <class... Parameters>
struct std::coroutine_traits<Quill::Engine::Routine, Parameters...>
    : Quill::Engine::CheckedCoroutineTraits<Quill::Engine::RoutinePromise, Parameters...> {};
