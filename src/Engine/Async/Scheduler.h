#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Async/Wait.h"

#include <vector>

namespace Quill::Engine {

/// Resumes routines and tasks when their waits are over, in the order they began. A `Global`.
class Scheduler {
public:
    /// Runs the routine's first step now. Components call this through `StartRoutine`.
    void Start(const CountedPointer<RunningRoutine>& routine);

    /// Runs `action` in the next task phase: this frame's, unless that has begun.
    void Post(Action<> action);
    void After(const Wait& wait, Action<> action);

    void RunRoutines() { ResumeRoutines(false); }
    void RunTasks() { RunActions(false); }
    void RunEndOfFrame();

    /// Whether some routine or task waits for frames alone, so that the next frame moves it on however short it is.
    bool AwaitsFramesAlone() const;

    /// Drops everything that waits. Part of shutting down.
    void Clear();

private:
    struct PendingAction {
        Deadline deadline;
        Action<> action;
    };

    void ResumeRoutines(bool isEndOfFrame);
    void RunActions(bool isEndOfFrame);

    std::vector<CountedPointer<RunningRoutine>> _routines;
    std::vector<PendingAction> _actions;
};

} // namespace Quill::Engine
