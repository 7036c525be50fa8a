#pragma once

#include "FW2/Core/Save/Tasks/TaskSaveData.h"

namespace Quill::FW2 {

/// A tier of a quest.
class QuestTierData final : public TaskTierSaveData {
public:
    using TaskTierSaveData::TaskTierSaveData;
};

/// A tier of an epic.
class EpicTierData final : public TaskTierSaveData {
public:
    using TaskTierSaveData::TaskTierSaveData;
};

/// The one tier of a daily quest.
class DailyQuestTierData final : public TaskTierSaveData {
public:
    using TaskTierSaveData::TaskTierSaveData;
};

using IQuestTierData = QuestTierData;
using IEpicTierData = EpicTierData;
using IDailyQuestTierData = DailyQuestTierData;

/// The player's progress in a quest.
class QuestSaveData : public TaskSaveDataOf<QuestTierData> {
public:
    static void Describe(TypeBuilder<QuestSaveData>& type);

    using TaskSaveDataOf::TaskSaveDataOf;
};

/// A quest in its chapter's record.
class ChapterQuestSaveData final : public QuestSaveData {
public:
    using QuestSaveData::QuestSaveData;
};

/// The player's progress in an epic.
class EpicSaveData final : public TaskSaveDataOf<EpicTierData> {
public:
    static void Describe(TypeBuilder<EpicSaveData>& type);

    using TaskSaveDataOf::TaskSaveDataOf;
};

/// The player's progress in one of the day's quests.
class DailyQuestSaveData final : public TaskSaveDataOf<DailyQuestTierData>, public virtual IHasIndex {
public:
    static void Describe(TypeBuilder<DailyQuestSaveData>& type);

    using TaskSaveDataOf::TaskSaveDataOf;

    int Index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }

private:
    int _index = 0;
};

/// Serves a lone tier of any kind. A task knows the class of its own, and saves them as bare maps. A case's key is in
/// the players' files: never change or reuse one.
const RecordUnion& TaskTierUnion();

} // namespace Quill::FW2
