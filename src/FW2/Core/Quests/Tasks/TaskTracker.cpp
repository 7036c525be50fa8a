/*
 * Collects module reports in a pending sum and, on a commit, adds it to the task's record and
 * refills the tiers from the new total. Initialize needs the record bound beforehand, because
 * modules may commit while they start. Reset undoes the binding and leaves the tracker ready to be
 * initialised again.
 */
#include "FW2/Core/Quests/Tasks/TaskTracker.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Economy/Tasks/TaskConfig.h"
#include "FW2/Core/Save/Tasks/TaskSaveData.h"

#include <algorithm>
#include <typeinfo>

namespace Quill::FW2 {

QUILL_REGISTER(TaskTracker, ITaskTracker);

void TaskTracker::Describe(TypeBuilder<TaskTracker>& type) {
    type.Field<&TaskTracker::_modules>("modules");
}

void TaskTracker::Initialize() {
    if (_isInitialized || !_modules) {
        return;
    }
    // Looping over a copy keeps the iteration valid if a module's start leads to a change in the
    // list.
    for (const Ref<ITaskModule>& module : std::vector(*_modules)) {
        // Observed before it starts, since a module that catches up in Start reports and commits
        // there.
        ObserveModule(module);
        if (!module->IsRunning()) {
            module->Start(this);
        }
    }
    // Progress that a module reported while starting but did not commit is dropped here.
    _accumulatedProgress = 0;
    _isInitialized = true;
}

void TaskTracker::OnUpdateModule(const Ref<ITaskModule>& module) {
    _accumulatedProgress += module->DeltaProgress();
}

void TaskTracker::OnCommitModule(const Ref<ITaskModule>& /*module*/) {
    if (const Ref<ITaskSaveData> taskData = TaskData()) {
        taskData->SetTotalProgress(taskData->TotalProgress() + _accumulatedProgress);
        _committedProgress = taskData->TotalProgress();
        std::int64_t rest = _committedProgress;
        // Each tier takes its own target's worth of the total, in order, until nothing is left.
        if (rest >= 1 && _config) {
            for (const Ref<ITaskTier>& tier : _config->Tiers()) {
                Ref<ITaskTierData> tierData;
                if (!taskData->TryGetTier(tier, tierData) && !taskData->InitializeTier(tier, tierData)) {
                    break;
                }
                const std::int64_t target = tier->Target() ? tier->Target()->Value() : 0;
                // Targets are amounts per tier, not running totals: a total of 25 over targets of
                // 10, 10 and 20 gives 10, 10 and 5.
                tierData->SetProgress(std::min(target, rest));
                rest -= target;
                if (rest <= 0) {
                    break;
                }
            }
        }
    }
    // The pending sum is cleared even when no record is bound, so that progress is not kept for
    // later.
    _accumulatedProgress = 0;
    _onCommit.Raise(this);
}

void TaskTracker::ObserveModule(const Ref<ITaskModule>& module) {
    std::vector<Subscription>& listeners = _moduleListeners[module];
    listeners.clear();
    listeners.push_back(module->OnUpdateAsObservable().Subscribe(this, &TaskTracker::OnUpdateModule));
    listeners.push_back(module->OnCommitAsObservable().Subscribe(this, &TaskTracker::OnCommitModule));
}

void TaskTracker::StopModules() {
    for (const Ref<ITaskModule>& module : Modules()) {
        if (module->IsRunning()) {
            module->Stop();
        }
    }
}

void TaskTracker::DisposeListeners() {
    for (auto& [module, listeners] : _moduleListeners) {
        for (Subscription& listener : listeners) {
            listener.Dispose();
        }
    }
    _moduleListeners.clear();
}

void TaskTracker::ResetProgress() {
    _accumulatedProgress = 0;
    _committedProgress = 0;
}

void TaskTracker::Reset() {
    _isInitialized = false;
    // Unbound first, so a commit raised while the modules stop cannot reach the record.
    SetTaskData(nullptr);
    StopModules();
    DisposeListeners();
    ResetProgress();
}

void TaskTracker::Dispose() {
    if (_isInitialized) {
        // The qualified call runs this class's Reset even where a derived tracker overrides it.
        TaskTracker::Reset();
    }
}

void TaskTracker::ReleaseBinding() {
    // Stays at 0 when released more often than bound.
    _bindingCount = std::max(0, _bindingCount - 1);
    if (_bindingCount == 0) {
        Dispose();
    }
}

Ref<ITaskModule> TaskTracker::LastModuleOf(const std::type_info& type) const {
    if (!_modules) {
        return nullptr;
    }
    for (auto module = _modules->rbegin(); module != _modules->rend(); ++module) {
        const ITaskModule& candidate = **module;
        // Compares the exact dynamic type, so a module of a derived class does not match.
        if (typeid(candidate) == type) {
            return *module;
        }
    }
    return nullptr;
}

} // namespace Quill::FW2
