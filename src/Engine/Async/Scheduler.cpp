/*
 * Holds two lists, started routines and pending actions, and walks each in the order its entries
 * were added. A pass covers only the entries present when it began and erases the finished ones at
 * its end, so code that runs during a pass may add more.
 */
#include "Engine/Async/Scheduler.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Events/ObservableBase.h"

#include <algorithm>

namespace Quill::Engine {

void Scheduler::Start(const CountedPointer<RunningRoutine>& routine) {
    // Listed before its first step, so that it comes before any routine which that step starts.
    _routines.push_back(routine);
    routine->Step();
}

void Scheduler::Post(Action<> action) {
    After(WaitFrames(0), std::move(action));
}

void Scheduler::After(const Wait& wait, Action<> action) {
    _actions.push_back({Deadline(wait), std::move(action)});
}

void RunAtEndOfNextFrame(Action<> action) {
    Global<Scheduler>().After(EndOfNextFrame(), std::move(action));
}

void Scheduler::RunEndOfFrame() {
    // Routines go first; RunActions counts its list afterwards, so it also looks at actions that
    // they add here.
    ResumeRoutines(true);
    RunActions(true);
}

bool Scheduler::AwaitsFramesAlone() const {
    return std::ranges::any_of(_routines,
                               [](const CountedPointer<RunningRoutine>& routine) {
                                   return routine->isRunning && routine->deadline.CountsFramesAlone();
                               }) ||
           std::ranges::any_of(_actions, [](const PendingAction& pending) {
               return pending.action && pending.deadline.CountsFramesAlone();
           });
}

void Scheduler::Clear() {
    // The list is emptied before anything is stopped, so code that runs as a routine is destroyed
    // cannot change the list being walked.
    for (const CountedPointer<RunningRoutine>& routine : std::exchange(_routines, {})) {
        routine->Stop();
    }
    std::exchange(_actions, {});
}

void Scheduler::ResumeRoutines(bool isEndOfFrame) {
    // With three routines listed, one started by the second lands at index 3. It has had its first
    // step in Start and is not looked at again until the next pass.
    const size_t count = _routines.size();
    for (size_t index = 0; index < count; ++index) {
        // Refers to the record and not to its slot in the vector, which may move when a routine is
        // added.
        RunningRoutine& routine = *_routines[index].Get();
        try {
            // An earlier routine in this pass may have stopped this one, so isRunning is tested
            // first.
            if (routine.isRunning && routine.deadline.IsDue(isEndOfFrame)) {
                routine.Step();
            }
        } catch (...) {
            Log::Exception(std::current_exception(), routine.host.Get());
            routine.Stop();
        }
    }
    std::erase_if(_routines, [](const CountedPointer<RunningRoutine>& routine) { return !routine->isRunning; });
}

void Scheduler::RunActions(bool isEndOfFrame) {
    const size_t count = _actions.size();
    for (size_t index = 0; index < count; ++index) {
        // Taken out first: the list may grow under it, and a condition that throws is not asked again.
        PendingAction pending = std::move(_actions[index]);
        LogFailureOf(nullptr, [&] {
            if (pending.deadline.IsDue(isEndOfFrame)) {
                pending.action();
            } else {
                _actions[index] = std::move(pending);
            }
        });
    }
    // An empty slot has run or thrown. If only the second of three actions was due, the first and
    // third were put back in their places and keep their order.
    std::erase_if(_actions, [](const PendingAction& pending) { return !pending.action; });
}

} // namespace Quill::Engine
