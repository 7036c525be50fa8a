/*
 * Sets out how quests, epics, daily quests and their tiers are written to the save. Each task
 * class with a table of its own names the keys for its tiers and total, and the union tells lone
 * tiers of different kinds apart by number.
 */
#include "FW2/Core/Save/Tasks/TaskKinds.h"

#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Format/RecordUnion.h"

namespace Quill::FW2 {

QUILL_REGISTER(QuestTierData, TaskTierSaveData);
QUILL_REGISTER(EpicTierData, TaskTierSaveData);
QUILL_REGISTER(DailyQuestTierData, TaskTierSaveData);
// The base registered here is not the `TaskSaveDataOf` in between, so the tables below list the
// inherited `_tiers` and `_totalProgress` themselves.
QUILL_REGISTER(QuestSaveData, KeyedVersionedMessagePackMap);
QUILL_REGISTER(ChapterQuestSaveData, QuestSaveData);
QUILL_REGISTER(EpicSaveData, KeyedVersionedMessagePackMap);
QUILL_REGISTER(DailyQuestSaveData, KeyedVersionedMessagePackMap);

void QuestSaveData::Describe(TypeBuilder<QuestSaveData>& type) {
    KeyTable(type).Row<&QuestSaveData::_tiers>("tiers").Row<&QuestSaveData::_totalProgress>("progress");
}

void EpicSaveData::Describe(TypeBuilder<EpicSaveData>& type) {
    KeyTable(type).Row<&EpicSaveData::_tiers>("tiers").Row<&EpicSaveData::_totalProgress>("progress");
}

void DailyQuestSaveData::Describe(TypeBuilder<DailyQuestSaveData>& type) {
    KeyTable(type)
        .Row<&DailyQuestSaveData::_index>("idx")
        .Row<&DailyQuestSaveData::_tiers>("tiers")
        .Row<&DailyQuestSaveData::_totalProgress>("progress");
}

const RecordUnion& TaskTierUnion() {
    // Built once, on the first call, then shared. A lone tier stored under 1 is an `EpicTierData`;
    // a further kind would need an unused number such as 3.
    static const RecordUnion cases("TaskTierSaveData", {
                                                           RecordUnion::Of<QuestTierData>(0),
                                                           RecordUnion::Of<EpicTierData>(1),
                                                           RecordUnion::Of<DailyQuestTierData>(2),
                                                       });
    return cases;
}

} // namespace Quill::FW2
