/*
 * Registers the episode types with reflection, from the single config up to the catalogue asset,
 * and describes the two fields of an episode.
 */
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(StorySceneConfig, DataConfigBase);
QUILL_REGISTER(StorySceneConfigAsset, DataConfigAsset);
QUILL_REGISTER(StorySceneDefinition, NumberedDefinitionOf<StorySceneConfig>);
QUILL_REGISTER(StorySceneCatalog, NumberedCatalog<StorySceneDefinition>);
QUILL_REGISTER(StorySceneCatalogAsset, DefinitionCatalogAsset);

// Both fields are private, and are described without their leading underscore.
void StorySceneConfig::Describe(TypeBuilder<StorySceneConfig>& type) {
    type.Field<&StorySceneConfig::_episodeName>("episodeName")
        .Field<&StorySceneConfig::_dialogueAsset>("dialogueAsset");
}

} // namespace Quill::FW2
