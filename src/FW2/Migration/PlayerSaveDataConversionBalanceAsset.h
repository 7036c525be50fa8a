#pragma once

#include "FW2/Migration/TieredExchangeRate.h"
#include "Trellis/Core/BaseScriptableObject.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// What a previous version's currencies and possessions are worth in gems when a player carries them over, and the
/// two lists used to count those possessions.
class PlayerSaveDataConversionBalanceAsset final : public BaseScriptableObject {
public:
    static void Describe(TypeBuilder<PlayerSaveDataConversionBalanceAsset>& type);

    const TieredExchangeRate& LegacyGemsToGems() const { return _legacyGemsToGems; }
    const TieredExchangeRate& LegacyCoinsToGems() const { return _legacyCoinsToGems; }
    const TieredExchangeRate& LegacyPrestigeMedalsToGems() const { return _legacyPrestigeMedalsToGems; }
    const TieredExchangeRate& LegacyEventTicketsToGems() const { return _legacyEventTicketsToGems; }
    const TieredExchangeRate& LegacyPatronTokensToGems() const { return _legacyPatronTokensToGems; }
    const TieredExchangeRate& LegacyShopItemSkinsToGems() const { return _legacyShopItemSkinsToGems; }
    const TieredExchangeRate& LegacyFurnishingSkinsToGems() const { return _legacyFurnishingSkinsToGems; }
    /// Position level - 1: the tokens that reaching that patron level stood for.
    const std::vector<int>& LegacyPatronTokensPerLevel() const { return _legacyPatronTokensPerLevel; }
    /// Furnishing skins that every venue offered: each counts once per furnishing position, not once per venue.
    const std::vector<std::string>& LegacyUniversalFurnishingSkinKeys() const {
        return _legacyUniversalFurnishingSkinKeys;
    }

private:
    TieredExchangeRate _legacyGemsToGems;
    TieredExchangeRate _legacyCoinsToGems;
    TieredExchangeRate _legacyPrestigeMedalsToGems;
    TieredExchangeRate _legacyEventTicketsToGems;
    TieredExchangeRate _legacyPatronTokensToGems;
    TieredExchangeRate _legacyShopItemSkinsToGems;
    TieredExchangeRate _legacyFurnishingSkinsToGems;
    std::vector<int> _legacyPatronTokensPerLevel;
    std::vector<std::string> _legacyUniversalFurnishingSkinKeys;
};

} // namespace Quill::FW2
