/*
 * Registers the containers a bundle can hold and the entry type around them.
 */
#include "FW2/Core/Economy/Packs/BundledContent.h"

namespace Quill::FW2 {

QUILL_REGISTER(BundledCoinsConfig, BundledResourceConfig<CoinConfig>);
QUILL_REGISTER(BundledGemsConfig, BundledResourceConfig<GemConfig>);
QUILL_REGISTER(BundledManaConfig, BundledResourceConfig<ManaConfig>);
QUILL_REGISTER(BundledGenericResourceConfig, BundledResourceConfig<ResourceConfig>);
QUILL_REGISTER(BundledChestsConfig, QuantityContainerOf<ChestConfig, IBundledContentConfig>);
// The name is an alias of CountedContentDefinition, whose direct base is the one given here.
QUILL_REGISTER(BundledContentDefinitionBase, ContentContainerDefinition<IBundledContentConfig>);

} // namespace Quill::FW2
