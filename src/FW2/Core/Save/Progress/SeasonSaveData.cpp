/*
 * Describes a season's saved fields and creates the records below it. A season takes its number
 * from its definition, while its chapters are added one at a time through `InitializeChapter`.
 */
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(SeasonSaveData, KeyedVersionedMessagePackMap);

void SeasonSaveData::Describe(TypeBuilder<SeasonSaveData>& type) {
    KeyTable(type)
        .Row<&SeasonSaveData::_seasonNumber>("num")
        .Row<&SeasonSaveData::_chapters>("chapters")
        .Row<&SeasonSaveData::_lastUnlockedChapter>("last_chapter");
}

SeasonSaveData::SeasonSaveData(const Ref<ISeasonDefinition>& definition)
    : KeyedVersionedMessagePackMap(definition), _seasonNumber(definition->SeasonNumber()) {}

bool SeasonSaveData::InitializeChapter(const Ref<IChapterDefinition>& definition, Ref<IChapterSaveData>& chapter) {
    // The result comes from the list, so use `chapter` afterwards and not the record built here.
    return InitializeData(_chapters, New<ChapterSaveData>(definition), chapter);
}

} // namespace Quill::FW2
