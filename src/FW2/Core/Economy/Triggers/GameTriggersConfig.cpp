/*
 * Registers the triggers' branch of the configuration and its asset, and names its version and
 * trigger catalog fields for reflection.
 */
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(GameTriggersConfig, DataConfigBase);
QUILL_REGISTER(GameTriggersConfigAsset, DataConfigAsset);

void GameTriggersConfig::Describe(TypeBuilder<GameTriggersConfig>& type) {
    type.Field<&GameTriggersConfig::_version>("version").Field<&GameTriggersConfig::_triggers>("triggers");
}

} // namespace Quill::FW2
