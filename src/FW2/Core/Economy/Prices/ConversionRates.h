/*
 * Instantiates the exchange rate templates twice, over price configs and over reward configs.
 * Since each type is built on the one before it, a reward rate cannot be placed in a price
 * catalog, nor a price rate in a reward catalog.
 */
#pragma once

#include "FW2/Core/Economy/Prices/ExchangeRate.h"
#include "FW2/Core/Economy/Prices/PriceConfig.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"

namespace Quill::FW2 {

// What a missing amount of one currency costs in another.
class PriceConversionDefinition final : public ExchangeDefinitionBase<IPriceConfig> {};
// Both sides have the same type, so a price is exchanged for a price and never for a reward.
class PriceConversionRateConfig final : public ExchangeRateConfigBase<PriceConversionDefinition> {};
class PriceConversionRateDefinition final : public ExchangeRateDefinitionBase<PriceConversionRateConfig> {};
// Looked up by the key of a rate's input side, so rates with the same input share one lookup key.
class PriceConversionRateCatalog final : public ExchangeRateCatalogBase<PriceConversionRateDefinition> {};
using PriceConversionRateConfigAsset = DataConfigAssetBase<PriceConversionRateConfig>;
using PriceConversionRateCatalogAsset = DefinitionCatalogAssetBase<PriceConversionRateCatalog>;

// What a reward that the player has no use for turns into.
class RewardConversionDefinition final : public ExchangeDefinitionBase<IRewardConfig> {};
class RewardConversionRateConfig final : public ExchangeRateConfigBase<RewardConversionDefinition> {};
class RewardConversionRateDefinition final : public ExchangeRateDefinitionBase<RewardConversionRateConfig> {};
// Looked up by input as well: the key to pass is that of the reward being given up.
class RewardConversionRateCatalog final : public ExchangeRateCatalogBase<RewardConversionRateDefinition> {};
using RewardConversionRateConfigAsset = DataConfigAssetBase<RewardConversionRateConfig>;
using RewardConversionRateCatalogAsset = DefinitionCatalogAssetBase<RewardConversionRateCatalog>;

} // namespace Quill::FW2
