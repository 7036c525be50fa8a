/*
 * Keeps the handle of the routine last started on a component, so that starting another or
 * cancelling can stop it.
 */
#include "SpineExtensions/SingleRoutine.h"

#include <utility>

namespace Quill::SpineExtensions {

SingleRoutine::SingleRoutine(Handle<Component> behaviour, Action<> onCancel)
    : _onCancel(std::move(onCancel)), _behaviour(std::move(behaviour)) {}

RoutineHandle SingleRoutine::Start(Routine routine) {
    Cancel();
    _routine = _behaviour->StartRoutine(std::move(routine));
    return *_routine;
}

void SingleRoutine::Cancel(bool forceCallback) {
    // The handle stays set after a routine ends by itself, so this can't tell a finished one from
    // a running one.
    if (_routine || forceCallback) {
        _onCancel.InvokeIfSet();
    }
    if (const std::optional<RoutineHandle> routine = std::exchange(_routine, std::nullopt)) {
        routine->Stop();
    }
}

} // namespace Quill::SpineExtensions
