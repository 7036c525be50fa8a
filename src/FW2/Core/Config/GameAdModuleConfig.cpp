/*
 * Registers the ad settings and their asset type for reflection, and binds the two authored
 * delays, but not the ready flag, to their names.
 */
#include "FW2/Core/Config/GameAdModuleConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(GameAdModuleConfig, DataConfigBase);
QUILL_REGISTER(GameAdModuleConfigAsset, DataConfigAsset);

void GameAdModuleConfig::Describe(TypeBuilder<GameAdModuleConfig>& type) {
    type.Field<&GameAdModuleConfig::_forcedAdDelaySeconds>("forcedAdDelaySeconds")
        .Field<&GameAdModuleConfig::_forcedAdDelayLevels>("forcedAdDelayLevels");
}

} // namespace Quill::FW2
