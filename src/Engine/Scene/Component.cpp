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
using RoutineLists = std::unordered_map<const Component*, std::vector<RoutineHandle>>;

RoutineLists& StartedRoutines() {
    static auto* const routines = new RoutineLists();
    return *routines;
}

/// The lists of components whose routines have all been stopped, kept with their memory for the next components that
/// start one: the patrons and items of a level come and go by the hundred, and the first routine of each took memory
/// for its list in a frame that took none else. As many as a level that ends gives back, for the next level's.
constexpr size_t MostSpareRoutineLists = 512;

std::vector<RoutineLists::node_type>& SpareRoutineLists() {
    static auto* const spare = [] {
        auto* lists = new std::vector<RoutineLists::node_type>();
        lists->reserve(MostSpareRoutineLists);
        return lists;
    }();
    return *spare;
}

void KeepForReuse(RoutineLists::node_type list) {
    if (list.empty()) {
        return;
    }
    list.mapped().clear();
    std::vector<RoutineLists::node_type>& spare = SpareRoutineLists();
    if (spare.size() < MostSpareRoutineLists) {
        spare.push_back(std::move(list));
    }
}

std::vector<RoutineHandle>& RoutinesOf(const Component* component) {
    RoutineLists& lists = StartedRoutines();
    if (const auto found = lists.find(component); found != lists.end()) {
        return found->second;
    }
    std::vector<RoutineLists::node_type>& spare = SpareRoutineLists();
    if (spare.empty()) {
        return lists[component];
    }
    RoutineLists::node_type list = std::move(spare.back());
    spare.pop_back();
    list.key() = component;
    return lists.insert(std::move(list)).position->second;
}

} // namespace

Component::~Component() {
    if (_hasRoutines) {
        KeepForReuse(StartedRoutines().extract(this));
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
    std::vector<RoutineHandle>& routines = RoutinesOf(this);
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
    auto stopped = StartedRoutines().extract(this);
    if (stopped.empty()) {
        return;
    }
    for (const RoutineHandle& routine : stopped.mapped()) {
        routine.Stop();
    }
    KeepForReuse(std::move(stopped));
}

void Component::ReserveRoutines(size_t count) {
    RoutinesOf(this).reserve(count);
    _hasRoutines = true;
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
