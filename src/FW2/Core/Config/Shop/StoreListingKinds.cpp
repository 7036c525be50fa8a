/*
 * Registers each listing class with the StoreListingConfig of the content that it sells.
 */
#include "FW2/Core/Config/Shop/StoreListingKinds.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

// The base named in each line has to agree with the one that the class derives from in the header,
// so change the two together.
QUILL_REGISTER(BundleStoreListingConfig, StoreListingConfig<BundleConfig>);
QUILL_REGISTER(ChestStoreListingConfig, StoreListingConfig<ChestConfig>);
QUILL_REGISTER(CoinStoreListingConfig, StoreListingConfig<CoinConfig>);
QUILL_REGISTER(GemStoreListingConfig, StoreListingConfig<GemConfig>);
QUILL_REGISTER(ManaStoreListingConfig, StoreListingConfig<ManaConfig>);
QUILL_REGISTER(ResourcePackStoreListingConfig, StoreListingConfig<IResourcePackConfig>);
QUILL_REGISTER(RewardPackStoreListingConfig, StoreListingConfig<IRewardPackConfig>);
QUILL_REGISTER(VarietyPackStoreListingConfig, StoreListingConfig<IVarietyPackConfig>);

} // namespace Quill::FW2
