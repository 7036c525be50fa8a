#include "Engine/Scene/Component.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(Component, SceneElement);

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field<&Component::_isEnabled>("enabled").Method<&Component::SetEnabled>("SetEnabled");
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return _isEnabled && !_isBeingDestroyed && GetObject() && GetObject()->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isBeingDestroyed || !GetObject() || !GetObject()->IsActiveInHierarchy()) {
        return {};
    }
    const CountedPointer<RunningRoutine> running(new RunningRoutine());
    running->routine = std::move(routine);
    running->host = this;
    if (!_routines) {
        _routines = std::make_unique<std::vector<RoutineHandle>>();
    }
    std::erase_if(*_routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    _routines->emplace_back(running.Get());
    Global<Scheduler>().Start(running);
    return RoutineHandle(running.Get());
}

void Component::StopAllRoutines() {
    if (!_routines) {
        return;
    }
    for (const RoutineHandle& routine : std::exchange(*_routines, {})) {
        routine.Stop();
    }
}

std::string Component::ToString() const {
    return (GetObject() ? GetObject()->Path() : "destroyed") + " (" + GetType().Name() + ")";
}

void Component::Refresh() {
    if (!_isAwake && !_isBeingDestroyed && GetObject() && GetObject()->IsActiveInHierarchy()) {
        _isAwake = true;
        Call(&Component::OnAwake);
    }
    if (_isRunning == IsActiveAndEnabled()) {
        return;
    }
    _isRunning = !_isRunning;
    if (GetObject()) {
        GetObject()->NoteStructureChange();
    }
    if (_isRunning) {
        Global<FrameLoop>().Enlist(*this);
    }
    Call(_isRunning ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
    LogFailureOf(this, [&] { (this->*hook)(); });
}

void Component::RunDestroyHook() {
    _isBeingDestroyed = true;
    StopAllRoutines();
    Refresh();
    if (_isAwake && !std::exchange(_ranDestroyHook, true)) {
        Call(&Component::OnDestroy);
    }
}

int Component::Order() const {
    ExecutionOrder order;
    GetType().TryGetAttribute(order);
    return order.value;
}

} // namespace Quill::Engine
