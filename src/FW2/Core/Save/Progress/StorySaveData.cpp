/*
 * Gives story episodes their saved form and copies the episode number from the scene's definition,
 * which must not be null. A chapter's episode shares this table and adds no fields.
 */
#include "FW2/Core/Save/Progress/StorySaveData.h"

#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(StorySaveData, KeyedVersionedMessagePackMap);
QUILL_REGISTER(ChapterStoryData, StorySaveData);

void StorySaveData::Describe(TypeBuilder<StorySaveData>& type) {
    KeyTable(type).Row<&StorySaveData::_episodeNumber>("num");
}

StorySaveData::StorySaveData(const Ref<IStorySceneDefinition>& definition)
    : KeyedVersionedMessagePackMap(definition), _episodeNumber(definition->EpisodeNumber()) {}

} // namespace Quill::FW2
