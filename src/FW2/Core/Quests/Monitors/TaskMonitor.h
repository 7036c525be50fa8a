#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Async/Wait.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Quests/Tasks/TaskTracker.h"

#include <utility>
#include <vector>

namespace Quill::FW2 {

/// Puts the trackers of one kind of task to work on a scene component with the base `TBase`, and saves the player's
/// data at the end of any frame in which one of them committed.
template <class TBase, class TTracker>
class TaskMonitor : public TBase {
public:
    const std::vector<Ref<TTracker>>& Trackers() const { return _trackers; }

    /// Lets go of every tracker. What they gathered and did not commit is lost.
    virtual void ClearTrackers() {
        _taskListeners.Clear();
        for (const Ref<TTracker>& tracker : std::exchange(_trackers, {})) {
            tracker->ReleaseBinding();
        }
    }

    /// Saves without waiting. Without the player-data service, nothing is saved.
    virtual void Commit() { GameSessionUtility::SaveToDiskAsync(); }
    /// The same for what the trackers worked out as they were bound, which is nothing that the player did.
    virtual void CommitRefresh() { GameSessionUtility::SaveToDiskAsync(RefreshSaveContext::Shared()); }

    /// Saves once at the end of this frame, however many commits come in it.
    virtual void LateCommit() {
        if (_lateCommitRoutine) {
            return;
        }
        _lateCommitRoutine =
            this->StartRoutine(CommitAtEndOfFrame(WhileAlive(this, [this] { _lateCommitRoutine = {}; })));
    }

protected:
    void OnDestroy() override {
        ClearTrackers();
        TBase::OnDestroy();
    }

    /// Hears the tracker's commits before `bind` binds it, so that what the binding itself commits is saved too.
    template <class Bind>
    void Track(const Ref<TTracker>& tracker, Bind bind) {
        _taskListeners += tracker->OnCommitAsObservable().Subscribe(this, &TaskMonitor::OnCommitTask);
        tracker->AddBinding();
        _isBinding = true;
        try {
            bind();
        } catch (...) {
            _isBinding = false;
            throw;
        }
        _isBinding = false;
        _trackers.push_back(tracker);
    }

    void StartListening() { _taskListeners.Clear(); }

private:
    void OnCommitTask(const Ref<ITaskTracker>& /*taskTracker*/) {
        _hasPlayersCommit = _hasPlayersCommit || !_isBinding;
        LateCommit();
    }

    Routine CommitAtEndOfFrame(Action<> onComplete) {
        co_await EndOfFrame();
        // A frame with a commit of what the player did saves as one; a refresh alone, as the trackers are bound when
        // the hub opens or a day begins, saves as a refresh.
        if (std::exchange(_hasPlayersCommit, false)) {
            Commit();
        } else {
            CommitRefresh();
        }
        onComplete();
    }

    std::vector<Ref<TTracker>> _trackers;
    RoutineHandle _lateCommitRoutine;
    bool _isBinding = false;
    bool _hasPlayersCommit = false;
    Subscriptions _taskListeners;
};

} // namespace Quill::FW2
