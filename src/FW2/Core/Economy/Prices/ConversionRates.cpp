/*
 * Registers two parallel families of exchange types, one for prices and one for rewards. Within a
 * family each type is the template argument of the next: side, rate config, rate definition,
 * catalog.
 */
#include "FW2/Core/Economy/Prices/ConversionRates.h"

namespace Quill::FW2 {

QUILL_REGISTER(PriceConversionDefinition, ExchangeDefinitionBase<IPriceConfig>);
QUILL_REGISTER(PriceConversionRateConfig, ExchangeRateConfigBase<PriceConversionDefinition>);
QUILL_REGISTER(PriceConversionRateDefinition, ExchangeRateDefinitionBase<PriceConversionRateConfig>);
QUILL_REGISTER(PriceConversionRateCatalog, ExchangeRateCatalogBase<PriceConversionRateDefinition>);
// The asset types register under the untyped asset bases, unlike the four types above, whose bases
// carry a template argument.
QUILL_REGISTER(PriceConversionRateConfigAsset, DataConfigAsset);
QUILL_REGISTER(PriceConversionRateCatalogAsset, DefinitionCatalogAsset);

// The same chain as for prices, started from IRewardConfig instead of IPriceConfig.
QUILL_REGISTER(RewardConversionDefinition, ExchangeDefinitionBase<IRewardConfig>);
QUILL_REGISTER(RewardConversionRateConfig, ExchangeRateConfigBase<RewardConversionDefinition>);
QUILL_REGISTER(RewardConversionRateDefinition, ExchangeRateDefinitionBase<RewardConversionRateConfig>);
QUILL_REGISTER(RewardConversionRateCatalog, ExchangeRateCatalogBase<RewardConversionRateDefinition>);
QUILL_REGISTER(RewardConversionRateConfigAsset, DataConfigAsset);
QUILL_REGISTER(RewardConversionRateCatalogAsset, DefinitionCatalogAsset);

} // namespace Quill::FW2
