/*
 * Registers the play-on config and its asset, and binds each limit, bonus and purchasable to its
 * name in the content.
 */
#include "FW2/Core/Config/PlayOn/PlayOnConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayOnConfig, DataConfigBase);
QUILL_REGISTER(PlayOnConfigAsset, DataConfigAsset);

void PlayOnConfig::Describe(TypeBuilder<PlayOnConfig>& type) {
    // These strings are the names in the data, so renaming one means changing the content too.
    // `_isInitialized` is left out, being runtime state.
    type.Field<&PlayOnConfig::_timeGoalExtensionLimit>("timeGoalExtensionLimit")
        .Field<&PlayOnConfig::_timeGoalExtensionBonus>("timeGoalExtensionBonus")
        .Field<&PlayOnConfig::_patronGoalExtensionLimit>("patronGoalExtensionLimit")
        .Field<&PlayOnConfig::_patronGoalExtensionBonus>("patronGoalExtensionBonus")
        .Field<&PlayOnConfig::_failConditionResetLimit>("failConditionResetLimit")
        .Field<&PlayOnConfig::_timeGoalExtensionPurchasable>("timeGoalExtensionPurchasable")
        .Field<&PlayOnConfig::_patronGoalExtensionPurchasable>("patronGoalExtensionPurchasable")
        .Field<&PlayOnConfig::_failConditionResetPurchasable>("failConditionResetPurchasable");
}

} // namespace Quill::FW2
