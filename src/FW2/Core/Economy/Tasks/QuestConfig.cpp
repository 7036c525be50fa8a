/*
 * Registers the quest tier, config, definition, catalog and asset types for reflection, each
 * beside its base; none of them describes fields here.
 */
#include "FW2/Core/Economy/Tasks/QuestConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(QuestTier, TaskTier);
QUILL_REGISTER(QuestConfig, TaskConfigOf<QuestTier>);
QUILL_REGISTER(QuestConfigAsset, DataConfigAsset);
QUILL_REGISTER(QuestDefinition, LabelledDefinitionOf<QuestConfig>);
QUILL_REGISTER(QuestCatalog, DefinitionCatalogBase<QuestDefinition>);
QUILL_REGISTER(QuestCatalogAsset, DefinitionCatalogAsset);

} // namespace Quill::FW2
