#include "Engine/Scene/Component.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Quill::Engine {

QUILL_REGISTER(Component, SceneElement);

namespace {

/// The routines that each component started and has not stopped. Most components never start one, and a list in each
/// would weigh on making and destroying them by the thousand. Never destroyed, so that components destroyed as the
/// program ends still find it.
std::unordered_map<const Component*, std::vector<RoutineHandle>>& StartedRoutines() {
    static auto* const routines = new std::unordered_map<const Component*, std::vector<RoutineHandle>>();
    return *routines;
}

} // namespace

Component::~Component() {
    if (_hasRoutines) {
        StartedRoutines().erase(this);
    }
}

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
    std::vector<RoutineHandle>& routines = StartedRoutines()[this];
    _hasRoutines = true;
    std::erase_if(routines, [](const RoutineHandle& started) { return !started.IsRunning(); });
    routines.emplace_back(running.Get());
    Global<Scheduler>().Start(running);
    return RoutineHandle(running.Get());
}

void Component::StopAllRoutines() {
    if (!_hasRoutines) {
        return;
    }
    _hasRoutines = false;
    // Taken out first, since a routine that stops may start another.
    const auto stopped = StartedRoutines().extract(this);
    if (stopped.empty()) {
        return;
    }
    for (const RoutineHandle& routine : stopped.mapped()) {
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
    if (_isAwake && !_ranDestroyHook) {
        _ranDestroyHook = true;
        Call(&Component::OnDestroy);
    }
}

const Component::ClassTraits& Component::FindTraits() const {
    // By the address of the class's type_info, as `TypeInfo::For` finds it, through a few slots that remember the
    // classes met last, since a map's look-up for each new component was a fair part of making one. Classes are the
    // same in every run of the application, so this is no state of a run.
    struct Slot {
        const std::type_info* type = nullptr;
        const ClassTraits* traits = nullptr;
    };
    static auto* const byClass = new std::unordered_map<const std::type_info*, ClassTraits>();
    static std::array<Slot, 16> recent;
    const std::type_info* ownClass = &typeid(*this);
    Slot& slot = recent[(reinterpret_cast<std::uintptr_t>(ownClass) >> 4) % recent.size()];
    if (slot.type != ownClass) {
        const auto [entry, isNew] = byClass->try_emplace(ownClass);
        if (isNew) {
            entry->second = DescribeTraits();
        }
        slot = {ownClass, &entry->second};
    }
    _traits = slot.traits;
    return *_traits;
}

Component::ClassTraits Component::DescribeTraits() const {
    const TypeInfo& type = GetType();
    ExecutionOrder order;
    type.TryGetAttribute(order);
    NeedsRectTransform needsRectTransform;
    return {
        .type = &type,
        .order = order.value,
        .needsRectTransform = type.TryGetAttribute(needsRectTransform),
        .isTransform = dynamic_cast<const Transform*>(this) != nullptr,
        .isUpdatable = dynamic_cast<const IUpdatable*>(this) != nullptr,
        .isLateUpdatable = dynamic_cast<const ILateUpdatable*>(this) != nullptr,
    };
}

} // namespace Quill::Engine
