#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Economy/Tasks/ITaskTracker.h"
#include "FW2/Core/Mechanics/LevelSignals.h"

#include <cstdint>

namespace Quill::FW2 {

/// One source of a task's progress. It hears one kind of game event and reports how much that moves the task.
class ITaskModule : public virtual Object {
public:
    virtual bool IsRunning() const = 0;
    virtual void Start(const Ref<ITaskTracker>& taskTracker) = 0;
    virtual void Stop() = 0;
    /// What the last report added.
    virtual std::int64_t DeltaProgress() const = 0;

    virtual Observable<Ref<ITaskModule>> OnUpdateAsObservable() const = 0;
    virtual Observable<Ref<ITaskModule>> OnCommitAsObservable() const = 0;
    virtual Observable<Ref<ITaskModule>> OnResetAsObservable() const = 0;
};

/// What every module does with its tracker: it reports with `Update` and hands its progress over with `Commit`.
class TaskModule : public ITaskModule {
public:
    const Handle<ITaskTracker>& TaskTracker() const { return _taskTracker; }
    void SetTaskTracker(const Handle<ITaskTracker>& tracker) { _taskTracker = tracker; }
    bool IsRunning() const override { return _isRunning; }
    void SetIsRunning(bool isRunning) { _isRunning = isRunning; }

    void Start(const Ref<ITaskTracker>& taskTracker) override;
    void Stop() override;
    /// The module has stored the delta already; this only tells the tracker.
    virtual void Update(std::int64_t deltaProgress);
    virtual void Commit();
    virtual void Reset();

    Observable<Ref<ITaskModule>> OnUpdateAsObservable() const override { return _onUpdate; }
    Observable<Ref<ITaskModule>> OnCommitAsObservable() const override { return _onCommit; }
    Observable<Ref<ITaskModule>> OnResetAsObservable() const override { return _onReset; }

private:
    Event<Ref<ITaskModule>> _onUpdate;
    Event<Ref<ITaskModule>> _onCommit;
    Event<Ref<ITaskModule>> _onReset;
    Handle<ITaskTracker> _taskTracker;
    bool _isRunning = false;
};

/// A module that counts while a level is played, and hands its count over only when the level is won.
class LevelTaskModule : public TaskModule {
public:
    /// Whether a level is being played.
    bool Started() const { return _started; }
    void SetStarted(bool started) { _started = started; }

    void Start(const Ref<ITaskTracker>& taskTracker) override;
    void Stop() override;

    virtual void OnLevelStarted(const IOnLevelStartedEventData& e);
    virtual void OnLevelCompleted(const IOnLevelCompletedEventData& e);
    virtual void OnLevelFailed(const IOnLevelFailedEventData& e);

private:
    Subscriptions _onLevelEvents;
    bool _started = false;
};

/// Adds to a module of the base `TModule` the delta that it reports, and the one subscription to its own event.
template <class TModule>
class CountingTaskModule : public TModule {
public:
    std::int64_t DeltaProgress() const override { return _delta; }

    void Start(const Ref<ITaskTracker>& taskTracker) override {
        _delta = 0;
        _subscription.Dispose();
        _subscription = Listen();
        TModule::Start(taskTracker);
    }

    void Stop() override {
        _subscription.Dispose();
        _subscription = {};
        TModule::Stop();
    }

    void Update(std::int64_t deltaProgress) override {
        _delta = deltaProgress;
        TModule::Update(deltaProgress);
    }

protected:
    /// Subscribes to the module's own event; a module without one answers an empty subscription.
    virtual Subscription Listen() { return {}; }

    /// Reports and commits at once.
    void Count(std::int64_t delta) {
        this->Update(delta);
        this->Commit();
    }

private:
    std::int64_t _delta = 0;
    Subscription _subscription;
};

} // namespace Quill::FW2
