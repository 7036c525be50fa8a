/*
 * Translates between listings and their addresses by asking the shop of the running game. Both
 * functions fetch that shop anew on each call and keep nothing between calls.
 */
#include "FW2/Core/Economy/Shop/StoreListingUtility.h"

#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Data/GameSessionUtility.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"

namespace Quill::FW2 {

namespace {

Ref<GameShopConfig> RunningShop() {
    Ref<GameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    // The config is read only after the session call has succeeded; until then it may be null. The
    // player data is fetched because the call takes both, and is not used.
    return GameSessionUtility::GetAndInitialize(gameConfig, playerData) ? gameConfig->Shop() : nullptr;
}

} // namespace

bool StoreListingUtility::TryGetStoreListingAddress(const Ref<IStoreListingDefinition>& storeListingDefinition,
                                                    std::string& address) {
    // Emptied before the shop is looked up, so that a failure for want of a shop leaves no old
    // address behind.
    address.clear();
    const Ref<GameShopConfig> shop = RunningShop();
    return shop && shop->TryGetAddress(storeListingDefinition, address);
}

bool StoreListingUtility::TryGetStoreListing(std::string_view address,
                                             Ref<IStoreListingDefinition>& storeListingDefinition) {
    storeListingDefinition = nullptr;
    const Ref<GameShopConfig> shop = RunningShop();
    return shop && shop->TryGetStoreListing(address, storeListingDefinition);
}

} // namespace Quill::FW2
