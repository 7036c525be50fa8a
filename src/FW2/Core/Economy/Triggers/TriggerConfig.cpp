/*
 * Registers the trigger types and lets a trigger answer as a refresh evaluator by handing both
 * questions to its scheduler. This class keeps no refresh times itself; the caller passes in the
 * last one.
 */
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(TriggerConfig, DataConfigBase);
QUILL_REGISTER(TriggerConfigAsset, DataConfigAsset);
QUILL_REGISTER(TriggerDefinition, LabelledDefinitionOf<TriggerConfig>);
QUILL_REGISTER(TriggerCatalog, DefinitionCatalogBase<TriggerDefinition>);
QUILL_REGISTER(TriggerCatalogAsset, DefinitionCatalogAsset);

void TriggerConfig::Describe(TypeBuilder<TriggerConfig>& type) {
    type.Field<&TriggerConfig::_scheduler>("scheduler");
}

bool TriggerConfig::Evaluate(DateTime lastRefreshTimeUTC, DateTime targetRefreshTimeUTC) {
    return _scheduler->Evaluate(lastRefreshTimeUTC, targetRefreshTimeUTC);
}

bool TriggerConfig::TryGetNextRefreshTimeUTC(DateTime lastRefreshTimeUTC, DateTime& nextRefreshTimeUTC) {
    // The scheduler's answer is returned unchanged, so false means that it has no next time to
    // offer.
    return _scheduler->TryGetNextRefreshTimeUTC(lastRefreshTimeUTC, nextRefreshTimeUTC);
}

} // namespace Quill::FW2
