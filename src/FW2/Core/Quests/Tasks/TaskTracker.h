#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Quests/Tasks/TaskModule.h"
#include "FW2/Core/Save/Fwd.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quill::FW2 {

/// Sums what its modules report and, at each commit, adds that to the task's saved total and spreads the total over
/// the tiers. There is one per task config, written inside it with its modules.
class TaskTracker : public virtual ITaskTracker {
public:
    static void Describe(TypeBuilder<TaskTracker>& type);

    TaskTracker() = default;
    explicit TaskTracker(const Handle<TaskConfig>& config) : _config(config) {}

    Handle<TaskConfig> Config() const override { return _config; }
    void SetConfig(const Handle<TaskConfig>& config) override { _config = config; }
    Observable<Ref<ITaskTracker>> OnCommitAsObservable() const override { return _onCommit; }

    /// The task's record; empty while unbound.
    virtual Ref<ITaskSaveData> TaskData() const { return _taskData; }
    virtual void SetTaskData(const Ref<ITaskSaveData>& taskData) { _taskData = taskData; }

    bool IsInitialized() const override { return _isInitialized; }
    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }
    /// Observes and starts the modules. The kind binds the record first.
    void Initialize() override;

    std::int64_t AccumulatedProgress() const { return _accumulatedProgress; }
    std::int64_t CommittedProgress() const { return _committedProgress; }
    void SetCommittedProgress(std::int64_t progress) { _committedProgress = progress; }
    /// Starts from the progress that the quest's record has committed.
    void InitializeFrom(std::int64_t committedProgress) {
        SetCommittedProgress(committedProgress);
        TaskTracker::Initialize();
    }
    /// Empty when content gives the tracker no list, which leaves it unable to start.
    std::vector<Ref<ITaskModule>> Modules() const { return _modules.value_or(std::vector<Ref<ITaskModule>>()); }

    virtual void OnUpdateModule(const Ref<ITaskModule>& module);
    /// Commits everything accumulated, whichever module asks.
    virtual void OnCommitModule(const Ref<ITaskModule>& module);
    virtual void ObserveModule(const Ref<ITaskModule>& module);
    virtual void StopModules();
    virtual void DisposeListeners();
    virtual void ResetProgress();
    /// Unbinds, stops the modules and forgets what they reported. The record keeps what was committed.
    void Reset() override;
    /// `Reset`, but only while initialised.
    void Dispose() override;

    // A module of the type `TModule` that the list holds.
    template <class TModule>
    void StartModule(const Ref<TModule>& module) {
        if (!_modules || !Contains(*_modules, Ref<ITaskModule>(module))) {
            AddModule(module);
        }
        if (!module->IsRunning()) {
            module->Start(this);
        }
    }
    template <class TModule>
    void AddModule(const Ref<TModule>& module) {
        if (!_modules) {
            _modules.emplace();
        }
        if (!Contains(*_modules, Ref<ITaskModule>(module))) {
            _modules->push_back(module);
        }
    }
    /// Stops the last module of the type, running or not.
    template <class TModule>
    void StopModule() {
        if (const Ref<ITaskModule> module = LastModuleOf(typeid(TModule))) {
            module->Stop();
        }
    }
    /// Stops and drops the last module of the type. Its listeners last until `DisposeListeners`.
    template <class TModule>
    void RemoveModule() {
        if (const Ref<ITaskModule> module = LastModuleOf(typeid(TModule))) {
            module->Stop();
            Remove(*_modules, module);
        }
    }

    // Several monitors can track one task, and so share its tracker: it is disposed when the last one lets go.
    void AddBinding() { ++_bindingCount; }
    void ReleaseBinding();

private:
    Ref<ITaskModule> LastModuleOf(const std::type_info& type) const;

    Handle<TaskConfig> _config;
    Ref<ITaskSaveData> _taskData;
    bool _isInitialized = false;
    std::optional<std::vector<Ref<ITaskModule>>> _modules;
    OrderedMap<Ref<ITaskModule>, std::vector<Subscription>> _moduleListeners;
    Event<Ref<ITaskTracker>> _onCommit;
    std::int64_t _accumulatedProgress = 0;
    std::int64_t _committedProgress = 0;
    int _bindingCount = 0;
};

/// A tracker that also knows its config as a `TConfig`, for its kind's own look-ups.
template <class TConfig>
class TaskTrackerOf : public TaskTracker {
public:
    TaskTrackerOf() = default;
    explicit TaskTrackerOf(const Ref<TConfig>& config) : TaskTracker(config), _typedConfig(config) {}

    /// Apart from `Config`, which the task's config binds.
    Ref<TConfig> TypedConfig() const { return _typedConfig; }
    void SetTypedConfig(const Ref<TConfig>& config) { _typedConfig = config; }

private:
    Handle<TConfig> _typedConfig;
};

} // namespace Quill::FW2
