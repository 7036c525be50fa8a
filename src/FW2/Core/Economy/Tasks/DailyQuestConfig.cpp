/*
 * Registers the daily quest types for reflection, each beside its base type, and describes the one
 * field that a definition adds: the weight by which DailyQuestTriggerConfig filters and draws
 * quests.
 */
#include "FW2/Core/Economy/Tasks/DailyQuestConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(DailyQuestTier, TaskTier);
QUILL_REGISTER(DailyQuestConfig, TaskConfigOf<DailyQuestTier>);
QUILL_REGISTER(DailyQuestConfigAsset, DataConfigAsset);
QUILL_REGISTER(DailyQuestDefinition, LabelledDefinitionOf<DailyQuestConfig>);
QUILL_REGISTER(DailyQuestCatalog, DefinitionCatalogBase<DailyQuestDefinition>);
QUILL_REGISTER(DailyQuestCatalogAsset, DefinitionCatalogAsset);

void DailyQuestDefinition::Describe(TypeBuilder<DailyQuestDefinition>& type) {
    type.Field<&DailyQuestDefinition::_weight>("weight");
}

} // namespace Quill::FW2
