/*
 * Ties the ad settings, the countdowns to the next forced ad, the rewarded revenue and the consent
 * answers to their save keys.
 */
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"

#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerAdModuleSaveData, BaseVersionedMessagePackMap);

void PlayerAdModuleSaveData::Describe(TypeBuilder<PlayerAdModuleSaveData>& type) {
    // Forced ads have two separate countdowns, one in seconds and one in levels. Both consent rows
    // are optional values, so "not answered" stays distinct from a refusal.
    KeyTable(type)
        .Row<&PlayerAdModuleSaveData::_disableIncentivizedAds>("disable_incentivized")
        .Row<&PlayerAdModuleSaveData::_disableForcedAds>("disable_forced")
        .Row<&PlayerAdModuleSaveData::_secondsUntilNextForcedAd>("forced_time")
        .Row<&PlayerAdModuleSaveData::_levelsUntilNextForcedAd>("forced_levels")
        .Row<&PlayerAdModuleSaveData::_totalRewardedAdRevenuePaid>("rewarded_revenue")
        .Row<&PlayerAdModuleSaveData::_hasUserConsent>("consent_share")
        .Row<&PlayerAdModuleSaveData::_doNotSell>("consent_sell");
}

} // namespace Quill::FW2
