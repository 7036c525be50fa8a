#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// One tier of a refill: a reward with its price. Content that is no resource has a quantity of 0.
class ShopRefillItemConfig final : public IRewardDefinition, public PurchasableBase<> {
public:
    static void Describe(TypeBuilder<ShopRefillItemConfig>& type);

    int Quantity() const override { return HasQuantity() ? _quantity : 0; }

    bool HasAdPurchasable() const { return _isAdPurchasable; }
    int AdLimit() const { return _isAdPurchasable ? _adWatchLimit : 0; }
    /// For show: it lowers no price.
    int PercentOffValue() const { return _percentOffValue; }

    std::string ListElementLabel() const override;

private:
    bool _isAdPurchasable = false;
    int _adWatchLimit = 0;
    int _percentOffValue = 0;
};

using ShopRefillItemBase = ShopRefillItemConfig;

/// The tiers in which one consumable is sold outside the market. They count from 0.
class ShopRefillConfig final : public DataConfigBase {
public:
    static void Describe(TypeBuilder<ShopRefillConfig>& type);

    int ShopRefillItemCount() const { return Count(_tiers); }
    const std::vector<Ref<ShopRefillItemConfig>>& ShopRefillItemConfigEnumerable() const { return _tiers; }
    RewardList Rewards() const { return {_tiers.begin(), _tiers.end()}; }

    bool TryGetShopRefillReward(int tier, Ref<IRewardDefinition>& reward) const;
    bool TryGetAdLimit(int tier, int& adLimit) const;
    bool TryGetPercentOffValue(int tier, int& percentOffValue) const;
    /// False also for a tier with prices of its own.
    bool TryGetPriceTemplate(int tier, Ref<IPriceTemplate>& priceTemplate) const;

private:
    Ref<ShopRefillItemConfig> FindTier(int tier) const { return HasIndex(_tiers, tier) ? _tiers[tier] : nullptr; }

    std::vector<Ref<ShopRefillItemConfig>> _tiers;
};

using ShopRefillConfigAsset = DataConfigAssetBase<ShopRefillConfig>;

} // namespace Quill::FW2
