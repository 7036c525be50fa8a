/*
 * Gives each kind of store content a listing class of its own. The classes add no members and
 * differ only in the type that they pass to StoreListingConfig, which supplies their behaviour. A
 * new kind needs a class here and a registration in the source file.
 */
#pragma once

#include "FW2/Core/Config/Bundles/BundleConfig.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Packs/PackConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Shop/StoreListingConfig.h"

namespace Quill::FW2 {

// A listing's class says what it sells. None of these contents has a price of its own.

class BundleStoreListingConfig final : public StoreListingConfig<BundleConfig> {};
class ChestStoreListingConfig final : public StoreListingConfig<ChestConfig> {};
class CoinStoreListingConfig final : public StoreListingConfig<CoinConfig> {};
class GemStoreListingConfig final : public StoreListingConfig<GemConfig> {};
class ManaStoreListingConfig final : public StoreListingConfig<ManaConfig> {};
// This and the next two name a pack interface rather than one concrete config.
class ResourcePackStoreListingConfig final : public StoreListingConfig<IResourcePackConfig> {};
class RewardPackStoreListingConfig final : public StoreListingConfig<IRewardPackConfig> {};
class VarietyPackStoreListingConfig final : public StoreListingConfig<IVarietyPackConfig> {};

} // namespace Quill::FW2
