/*
 * Binds a task tracker to the saved record it counts into, for chapter quests, daily quests and
 * epics. The two-argument Initialize stores the owning save data and the definition, then calls
 * the parameterless one, which looks the record up by key, has the owner create it when absent,
 * and starts the counter from the record's total. Until both bindings are set, the parameterless
 * Initialize returns without touching the counter. Reset and Dispose drop the bindings first and
 * then hand over to the base class, so a tracker has to be bound again before it can count into a
 * record.
 */
#include "FW2/Core/Quests/Tasks/TaskTrackers.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Economy/Tasks/DailyQuestConfig.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"

namespace Quill::FW2 {

QUILL_REGISTER(QuestTracker, TaskTracker);
QUILL_REGISTER(ChapterQuestTracker, QuestTracker);
QUILL_REGISTER(DailyQuestTracker, TaskTracker);
QUILL_REGISTER(EpicTracker, TaskTracker);

Ref<IQuestDefinition> QuestTracker::QuestDefinition() const {
    return _questDefinition;
}

void QuestTracker::SetQuestDefinition(const Ref<IQuestDefinition>& quest) {
    _questDefinition = quest;
}

void QuestTracker::Reset() {
    _questDefinition = nullptr;
    TaskTracker::Reset();
}

void QuestTracker::Dispose() {
    _questDefinition = nullptr;
    TaskTracker::Dispose();
}

Ref<ITaskSaveData> ChapterQuestTracker::TaskData() const {
    return _questData;
}

void ChapterQuestTracker::SetTaskData(const Ref<ITaskSaveData>& taskData) {
    // Null bypasses the cast and simply unbinds the record.
    _questData = taskData ? taskData.Cast<IChapterQuestData>() : nullptr;
}

void ChapterQuestTracker::Initialize(const Ref<IChapterSaveData>& chapter, const Ref<IQuestDefinition>& quest) {
    _chapterData = chapter;
    SetQuestDefinition(quest);
    // The config comes from the quest itself, so the two can't disagree. A null quest clears the
    // config too, and the Initialize call below then stops at its guard.
    SetTypedConfig(quest ? quest->Config() : nullptr);
    Initialize();
}

void ChapterQuestTracker::Initialize() {
    const Ref<IQuestConfig> config = TypedConfig();
    // The config is required as well as the definition, because the record's key is read from it.
    if (!QuestDefinition() || !_chapterData || !config) {
        return;
    }
    Ref<IChapterQuestData> quest;
    // The lookup comes first so that progress already saved is kept; a record is made only when
    // the chapter has none under this key.
    if (!_chapterData->TryGetQuest(config->Key(), quest)) {
        _chapterData->InitializeQuest(QuestDefinition(), quest);
    }
    // Assigned even when null, so a record bound earlier doesn't survive a failed creation.
    _questData = quest;
    if (_questData) {
        // Counting resumes from the saved total: a record holding 7 starts the tracker at 7, not
        // at zero.
        InitializeFrom(_questData->TotalProgress());
    }
}

// Leaves the quest definition alone, since QuestTracker's own Reset and Dispose clear that.
void ChapterQuestTracker::ClearBindings() {
    _chapterData = nullptr;
    _questData = nullptr;
}

void ChapterQuestTracker::Reset() {
    ClearBindings();
    QuestTracker::Reset();
}

void ChapterQuestTracker::Dispose() {
    ClearBindings();
    QuestTracker::Dispose();
}

Ref<IDailyQuestDefinition> DailyQuestTracker::QuestDefinition() const {
    return _questDefinition;
}

void DailyQuestTracker::SetQuestDefinition(const Ref<IDailyQuestDefinition>& quest) {
    _questDefinition = quest;
}

Ref<ITaskSaveData> DailyQuestTracker::TaskData() const {
    return _questData;
}

void DailyQuestTracker::SetTaskData(const Ref<ITaskSaveData>& taskData) {
    _questData = taskData ? taskData.Cast<IDailyQuestData>() : nullptr;
}

void DailyQuestTracker::Initialize(const Ref<IDailyQuestTriggerData>& trigger,
                                   const Ref<IDailyQuestDefinition>& quest) {
    _triggerData = trigger;
    SetQuestDefinition(quest);
    Initialize();
}

void DailyQuestTracker::Initialize() {
    const Ref<IDailyQuestDefinition> definition = _questDefinition;
    if (!_triggerData || !definition) {
        return;
    }
    Ref<IDailyQuestData> quest;
    // The short circuit matters: InitializeDailyQuest runs only when no record exists under the
    // key. If both calls fail, the record bound before, if there is one, stays in use below.
    if (_triggerData->TryGetDailyQuest(definition->Key(), quest) ||
        _triggerData->InitializeDailyQuest(definition, quest)) {
        _questData = quest;
    }
    if (_questData) {
        InitializeFrom(_questData->TotalProgress());
    }
}

// Drops the definition too, because this class derives straight from the generic tracker and keeps
// that handle itself.
void DailyQuestTracker::ClearBindings() {
    _questDefinition = nullptr;
    _triggerData = nullptr;
    _questData = nullptr;
}

void DailyQuestTracker::Reset() {
    ClearBindings();
    TaskTracker::Reset();
}

void DailyQuestTracker::Dispose() {
    ClearBindings();
    TaskTracker::Dispose();
}

Ref<IEpicDefinition> EpicTracker::EpicDefinition() const {
    return _epicDefinition;
}

void EpicTracker::SetEpicDefinition(const Ref<IEpicDefinition>& epic) {
    _epicDefinition = epic;
}

Ref<ITaskSaveData> EpicTracker::TaskData() const {
    return _epicData;
}

void EpicTracker::SetTaskData(const Ref<ITaskSaveData>& taskData) {
    _epicData = taskData ? taskData.Cast<IEpicSaveData>() : nullptr;
}

void EpicTracker::Initialize(const Ref<IPlayerProgressData>& progress, const Ref<IEpicDefinition>& epic) {
    _progressData = progress;
    SetEpicDefinition(epic);
    Initialize();
}

void EpicTracker::Initialize() {
    if (!_progressData || !_epicDefinition) {
        return;
    }
    Ref<IEpicSaveData> epic;
    // Same order as for daily quests: an epic already in the progress record is reused, and a new
    // one is created only after the lookup fails.
    if (_progressData->TryGetEpic(_epicDefinition->Key(), epic) ||
        _progressData->InitializeEpic(_epicDefinition, epic)) {
        _epicData = epic;
    }
    if (_epicData) {
        InitializeFrom(_epicData->TotalProgress());
    }
}

void EpicTracker::ClearBindings() {
    _epicDefinition = nullptr;
    _progressData = nullptr;
    _epicData = nullptr;
}

void EpicTracker::Reset() {
    ClearBindings();
    TaskTracker::Reset();
}

void EpicTracker::Dispose() {
    ClearBindings();
    TaskTracker::Dispose();
}

} // namespace Quill::FW2
