#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Quests/Tasks/TaskTracker.h"

namespace Quill::FW2 {

/// The tracker of a quest, which knows the quest it counts for.
class QuestTracker : public TaskTrackerOf<IQuestConfig> {
public:
    using TaskTrackerOf::TaskTrackerOf;

    virtual Ref<IQuestDefinition> QuestDefinition() const;
    virtual void SetQuestDefinition(const Ref<IQuestDefinition>& quest);

    void Reset() override;
    void Dispose() override;

private:
    // The definition owns the config, which owns this tracker.
    Handle<IQuestDefinition> _questDefinition;
};

/// Counts a quest of one chapter into that chapter's record.
class ChapterQuestTracker final : public QuestTracker {
public:
    using QuestTracker::Initialize;
    using QuestTracker::QuestTracker;

    const Ref<IChapterSaveData>& ChapterData() const { return _chapterData; }
    const Ref<IChapterQuestData>& QuestData() const { return _questData; }
    Ref<ITaskSaveData> TaskData() const override;
    /// Takes only a chapter quest's record.
    void SetTaskData(const Ref<ITaskSaveData>& taskData) override;

    /// Binds the chapter's record of the quest, making it when the chapter has none. Without the chapter's own record,
    /// the tracker stays uninitialised.
    virtual void Initialize(const Ref<IChapterSaveData>& chapter, const Ref<IQuestDefinition>& quest);
    void Initialize() override;
    void Reset() override;
    void Dispose() override;

private:
    void ClearBindings();

    Ref<IChapterSaveData> _chapterData;
    Ref<IChapterQuestData> _questData;
};

/// Counts one of the day's quests into the daily-quest trigger's record.
class DailyQuestTracker final : public TaskTrackerOf<IDailyQuestConfig> {
public:
    using TaskTrackerOf::Initialize;
    using TaskTrackerOf::TaskTrackerOf;

    virtual Ref<IDailyQuestDefinition> QuestDefinition() const;
    virtual void SetQuestDefinition(const Ref<IDailyQuestDefinition>& quest);
    const Ref<IDailyQuestTriggerData>& TriggerData() const { return _triggerData; }
    const Ref<IDailyQuestData>& QuestData() const { return _questData; }
    Ref<ITaskSaveData> TaskData() const override;
    void SetTaskData(const Ref<ITaskSaveData>& taskData) override;

    virtual void Initialize(const Ref<IDailyQuestTriggerData>& trigger, const Ref<IDailyQuestDefinition>& quest);
    void Initialize() override;
    void Reset() override;
    void Dispose() override;

private:
    void ClearBindings();

    Handle<IDailyQuestDefinition> _questDefinition;
    Ref<IDailyQuestTriggerData> _triggerData;
    Ref<IDailyQuestData> _questData;
};

/// Counts an epic into the player's progress record.
class EpicTracker final : public TaskTrackerOf<IEpicConfig> {
public:
    using TaskTrackerOf::Initialize;
    using TaskTrackerOf::TaskTrackerOf;

    virtual Ref<IEpicDefinition> EpicDefinition() const;
    virtual void SetEpicDefinition(const Ref<IEpicDefinition>& epic);
    const Ref<IPlayerProgressData>& ProgressData() const { return _progressData; }
    const Ref<IEpicSaveData>& EpicData() const { return _epicData; }
    Ref<ITaskSaveData> TaskData() const override;
    void SetTaskData(const Ref<ITaskSaveData>& taskData) override;

    virtual void Initialize(const Ref<IPlayerProgressData>& progress, const Ref<IEpicDefinition>& epic);
    void Initialize() override;
    void Reset() override;
    void Dispose() override;

private:
    void ClearBindings();

    Handle<IEpicDefinition> _epicDefinition;
    Ref<IPlayerProgressData> _progressData;
    Ref<IEpicSaveData> _epicData;
};

using IQuestTracker = QuestTracker;
using IDailyQuestTracker = DailyQuestTracker;
using IEpicTracker = EpicTracker;

} // namespace Quill::FW2
