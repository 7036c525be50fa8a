/*
 * Holds the settings for extending a level's time goal, extending its patron goal and resetting
 * its fail condition. Describe exposes the private fields to content by name, and other code reads
 * them through const getters. A price is not stored beside its offer but asked of the offer's
 * purchasable.
 */
#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

/// The three offers for going on with a level that would be lost. The balance carries them; no level makes them.
class PlayOnConfig final : public DataConfigBase, public virtual IInitializable {
public:
    using PurchasableMixIn = PurchasableBase<>;

    static void Describe(TypeBuilder<PlayOnConfig>& type);

    int TimeGoalExtensionLimit() const { return _timeGoalExtensionLimit; }
    int TimeGoalExtensionBonus() const { return _timeGoalExtensionBonus; }
    const IPurchasable& TimeGoalExtensionPurchasable() const { return _timeGoalExtensionPurchasable; }
    // Asks the purchasable on each call, so there is no second copy of the price to keep in step.
    PriceList TimeGoalExtensionPrice() const { return _timeGoalExtensionPurchasable.Price(); }

    int PatronGoalExtensionLimit() const { return _patronGoalExtensionLimit; }
    int PatronGoalExtensionBonus() const { return _patronGoalExtensionBonus; }
    const IPurchasable& PatronGoalExtensionPurchasable() const { return _patronGoalExtensionPurchasable; }
    PriceList PatronGoalExtensionPrice() const { return _patronGoalExtensionPurchasable.Price(); }

    // A reset has a limit and a price but no bonus, as it adds nothing to a goal.
    int FailConditionResetLimit() const { return _failConditionResetLimit; }
    const IPurchasable& FailConditionResetPurchasable() const { return _failConditionResetPurchasable; }
    PriceList FailConditionResetPrice() const { return _failConditionResetPurchasable.Price(); }

    bool IsInitialized() const override { return _isInitialized; }
    // Sets the flag and prepares nothing else, so the getters give the same values before and
    // after it.
    void Initialize() override { _isInitialized = true; }

private:
    int _timeGoalExtensionLimit = 0;
    int _timeGoalExtensionBonus = 0;
    int _patronGoalExtensionLimit = 0;
    int _patronGoalExtensionBonus = 0;
    int _failConditionResetLimit = 0;
    PurchasableMixIn _timeGoalExtensionPurchasable;
    PurchasableMixIn _patronGoalExtensionPurchasable;
    PurchasableMixIn _failConditionResetPurchasable;
    bool _isInitialized = false;
};

using PlayOnConfigAsset = DataConfigAssetBase<PlayOnConfig>;

} // namespace Quill::FW2
