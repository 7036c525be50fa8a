/*
 * Describes the seven exchange rates and the two counting lists to the type system, so that
 * content can fill them, while code reads them through the const getters.
 */
#include "FW2/Migration/PlayerSaveDataConversionBalanceAsset.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerSaveDataConversionBalanceAsset, BaseScriptableObject);

void PlayerSaveDataConversionBalanceAsset::Describe(TypeBuilder<PlayerSaveDataConversionBalanceAsset>& type) {
    using Asset = PlayerSaveDataConversionBalanceAsset;
    // The strings are separate from the member names: a member can be renamed freely, but a
    // changed string no longer matches data written under the old one.
    type.Field<&Asset::_legacyGemsToGems>("legacyGemsToGems")
        .Field<&Asset::_legacyCoinsToGems>("legacyCoinsToGems")
        .Field<&Asset::_legacyPrestigeMedalsToGems>("legacyPrestigeMedalsToGems")
        .Field<&Asset::_legacyEventTicketsToGems>("legacyEventTicketsToGems")
        .Field<&Asset::_legacyPatronTokensToGems>("legacyPatronTokensToGems")
        .Field<&Asset::_legacyShopItemSkinsToGems>("legacyShopItemSkinsToGems")
        .Field<&Asset::_legacyFurnishingSkinsToGems>("legacyFurnishingSkinsToGems")
        .Field<&Asset::_legacyPatronTokensPerLevel>("legacyPatronTokensPerLevel")
        .Field<&Asset::_legacyUniversalFurnishingSkinKeys>("legacyUniversalFurnishingSkinKeys");
}

} // namespace Quill::FW2
