/*
 * Ties the level records to their saved form: a class with saved fields of its own names them in a
 * key table, and a numbered chapter level also copies its number from its definition.
 */
#include "FW2/Core/Save/Progress/LevelSaveData.h"

#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelSaveData, KeyedVersionedMessagePackMap);
QUILL_REGISTER(StarLevelSaveData, LevelSaveData);
QUILL_REGISTER(ChapterStandardLevelData, StarLevelSaveData);
QUILL_REGISTER(ScoreLevelSaveData, LevelSaveData);
QUILL_REGISTER(ChapterBonusLevelData, ScoreLevelSaveData);

void StarLevelSaveData::Describe(TypeBuilder<StarLevelSaveData>& type) {
    KeyTable(type).Row<&StarLevelSaveData::_totalStars>("stars");
}

void ChapterStandardLevelData::Describe(TypeBuilder<ChapterStandardLevelData>& type) {
    KeyTable(type).Row<&ChapterStandardLevelData::_levelNumber>("num");
}

ChapterStandardLevelData::ChapterStandardLevelData(const Ref<ILevelDefinition>& definition)
    : StarLevelSaveData(definition) {
    // The cast is made at run time, so one constructor accepts any level definition: one that
    // carries number 3 stores 3, another leaves the field as it was initialised.
    if (const auto numbered = definition.As<IChapterStandardLevelDefinition>()) {
        _levelNumber = numbered->LevelNumber();
    }
}

void ScoreLevelSaveData::Describe(TypeBuilder<ScoreLevelSaveData>& type) {
    KeyTable(type).Row<&ScoreLevelSaveData::_score>("score");
}

} // namespace Quill::FW2
