/*
 * Prepares the coin counter on the first frame and then handles each purchase in one pass: check,
 * spend, credit, save, animate. Both parts work on the season last visited. The inventory changes
 * before any coin flies, and the counter takes its value from the save data at both ends, so the
 * animation never decides what the player owns.
 */
#include "FW2/Core/Shop/Market/MarketPurchasablePurchaseController.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Rules/Spending/PayableSpendUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketPurchasablePurchaseController, BaseBehaviour);

void MarketPurchasablePurchaseController::Describe(TypeBuilder<MarketPurchasablePurchaseController>& type) {
    type.Field<&MarketPurchasablePurchaseController::_coinResourceIndicator>("coinResourceIndicator")
        .Field<&MarketPurchasablePurchaseController::_coinResourceAnimator>("coinResourceAnimator")
        .Field<&MarketPurchasablePurchaseController::_onFailedPurchase>("onFailedPurchase")
        .Method<[](MarketPurchasablePurchaseController& self, const Ref<IStoreListingDefinition>& listing) {
            // The bound form drops the answer, so whoever calls it by name does not learn whether
            // coins were credited.
            self.TryPurchase(listing);
        }>("TryPurchase");
}

void MarketPurchasablePurchaseController::OnFirstFrame() {
    Ref<ISeasonDefinition> season;
    // Without an indicator or a season the counter is left as it is.
    if (!_coinResourceIndicator || !GameSessionUtility::GetLastVisitedSeasonDefinition(season)) {
        return;
    }
    const Ref<ICoinDefinition> coin = PlayerInventoryData::GetCoinDefinition(season);
    if (coin) {
        _coinResourceIndicator->UpdateResourceDefTypeKey(coin->Key());
        _coinResourceIndicator->SetValueFromSaveData(coin, 0);
    }
}

bool MarketPurchasablePurchaseController::TryPurchase(const Ref<IStoreListingDefinition>& purchasableStoreListing) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    const Ref<IStoreListingConfig> config = purchasableStoreListing ? purchasableStoreListing->Config() : nullptr;
    if (!config || !config->Purchasable() || !GameSessionUtility::GetAndInitialize(gameConfig, save)) {
        return false;
    }
    PriceList prices;
    config->Purchasable()->TryGetPriceForGroup(gameConfig->Balance(), &IPriceGroup::Main, prices);
    if (!PayableSpendUtility::CanAfford(prices)) {
        // Only a price the player can't afford raises this event; the other refusals just answer
        // false.
        _onFailedPurchase.Raise();
        return false;
    }
    Ref<ISeasonDefinition> season;
    // Spending stands last in the condition, so a listing of another kind or a missing season
    // stops the purchase before anything is paid. Once TrySpend succeeds, nothing below can refuse
    // the coins.
    if (!config.Is<CoinStoreListingConfig>() || !GameSessionUtility::GetLastVisitedSeasonDefinition(season) ||
        !PayableSpendUtility::TrySpend(prices)) {
        return false;
    }
    save->Inventory()->ModifyCoinsForSeason(season, config->Quantity());
    // Asked for after both the spending and the credit, so that the save holds the two together.
    GameSessionUtility::SaveToDiskAsync();
    FlyCoins(season, config->Quantity());
    return true;
}

void MarketPurchasablePurchaseController::FlyCoins(const Ref<ISeasonDefinition>& season, int quantity) {
    // The coins are already in the inventory, so without an animator the purchase still counts.
    if (!_coinResourceAnimator) {
        return;
    }
    _coinResourceAnimator->SetAmountToAnimate(CoinAnimatorId, quantity);
    _coinResourceAnimator->SpawnResource(CoinAnimatorId);
    // The listener gets its own copies of the counter and the coin and does not touch this
    // controller. The counter may be gone when the last coin lands, hence the check inside.
    const Handle<ResourceIndicator> counter = _coinResourceIndicator;
    const Ref<ICoinDefinition> coin = PlayerInventoryData::GetCoinDefinition(season);
    _onCoinsLanded = _coinResourceAnimator->AddOnLastResourceReachTargetListener(
        CoinAnimatorId, this, [counter, coin](const Handle<SceneObject>&) {
            // The total is read again from the save instead of adding this purchase's quantity, so
            // coins from another purchase made during the flight are included.
            if (counter && coin) {
                counter->SetValueFromSaveData(coin, 0);
            }
        });
}

} // namespace Quill::FW2
