/*
 * Gives modules their link to the tracker: Update, Commit and Reset only raise events, and the
 * tracker reads the amount back through DeltaProgress. Level modules also follow the level's
 * course, where a win commits and a start or a loss resets.
 */
#include "FW2/Core/Quests/Tasks/TaskModule.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(TaskModule, ITaskModule);
QUILL_REGISTER(LevelTaskModule, TaskModule);

void TaskModule::Start(const Ref<ITaskTracker>& taskTracker) {
    _taskTracker = taskTracker;
    _isRunning = true;
}

void TaskModule::Stop() {
    _taskTracker = nullptr;
    _isRunning = false;
}

void TaskModule::Update(std::int64_t /*deltaProgress*/) {
    _onUpdate.Raise(this);
}

void TaskModule::Commit() {
    _onCommit.Raise(this);
}

void TaskModule::Reset() {
    _onReset.Raise(this);
}

void LevelTaskModule::Start(const Ref<ITaskTracker>& taskTracker) {
    // Dropping the old subscriptions first keeps a second Start from handling each level event
    // twice.
    _onLevelEvents.Clear();
    _onLevelEvents += GameSessionEventBroadcaster::Subscribe(this, &LevelTaskModule::OnLevelStarted);
    _onLevelEvents += GameSessionEventBroadcaster::Subscribe(this, &LevelTaskModule::OnLevelCompleted);
    _onLevelEvents += GameSessionEventBroadcaster::Subscribe(this, &LevelTaskModule::OnLevelFailed);
    TaskModule::Start(taskTracker);
}

void LevelTaskModule::Stop() {
    _onLevelEvents.Clear();
    TaskModule::Stop();
}

void LevelTaskModule::OnLevelStarted(const IOnLevelStartedEventData& /*e*/) {
    _started = true;
    Reset();
}

void LevelTaskModule::OnLevelCompleted(const IOnLevelCompletedEventData& /*e*/) {
    _started = false;
    // Commits whatever is pending, so an override must report its progress before calling this.
    Commit();
}

void LevelTaskModule::OnLevelFailed(const IOnLevelFailedEventData& /*e*/) {
    _started = false;
    Reset();
}

} // namespace Quill::FW2
