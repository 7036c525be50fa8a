/*
 * Binds refill tiers to their data and answers questions about one tier by its index. The lookups
 * go through FindTier, which gives null for an index outside the list, and they always write their
 * out parameter, so a caller's old value never survives a failure.
 */
#include "FW2/Core/Economy/Shop/ShopRefillConfig.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopRefillItemConfig, IRewardDefinition);
QUILL_REGISTER(ShopRefillConfig, DataConfigBase);
QUILL_REGISTER(ShopRefillConfigAsset, DataConfigAsset);

void ShopRefillItemConfig::Describe(TypeBuilder<ShopRefillItemConfig>& type) {
    type.Base<PurchasableBase>()
        .Field<&ShopRefillItemConfig::_isAdPurchasable>("isAdPurchasable")
        .Field<&ShopRefillItemConfig::_adWatchLimit>("adWatchLimit")
        .Field<&ShopRefillItemConfig::_percentOffValue>("percentOffValue");
}

std::string ShopRefillItemConfig::ListElementLabel() const {
    // A reward without a quantity falls back to the general reward label, since its _quantity
    // means nothing.
    return HasQuantity() ? LabelWithQuantity(_quantity) : IRewardDefinition::ListElementLabel();
}

void ShopRefillConfig::Describe(TypeBuilder<ShopRefillConfig>& type) {
    type.Field<&ShopRefillConfig::_tiers>("tiers");
}

bool ShopRefillConfig::TryGetShopRefillReward(int tier, Ref<IRewardDefinition>& reward) const {
    reward = FindTier(tier);
    return static_cast<bool>(reward);
}

bool ShopRefillConfig::TryGetAdLimit(int tier, int& adLimit) const {
    const Ref<ShopRefillItemConfig> item = FindTier(tier);
    // True with a limit of 0 means that the tier exists but is not sold for ads; a missing tier
    // gives 0 and false.
    adLimit = item ? item->AdLimit() : 0;
    return static_cast<bool>(item);
}

bool ShopRefillConfig::TryGetPercentOffValue(int tier, int& percentOffValue) const {
    const Ref<ShopRefillItemConfig> item = FindTier(tier);
    percentOffValue = item ? item->PercentOffValue() : 0;
    return static_cast<bool>(item);
}

bool ShopRefillConfig::TryGetPriceTemplate(int tier, Ref<IPriceTemplate>& priceTemplate) const {
    // Cleared first because the && below skips the item's own call when there is no such tier.
    priceTemplate = nullptr;
    const Ref<ShopRefillItemConfig> item = FindTier(tier);
    return item && item->TryGetPriceTemplate(priceTemplate);
}

} // namespace Quill::FW2
