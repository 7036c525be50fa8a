/*
 * Tests price lists against the player's inventory and takes, returns or forces their payment.
 * Each public operation first builds a `Charges`, which ties the current save to the coin that
 * replaces the universal one, and then maps every price to the key it is charged under.
 * Affordability is judged on totals per key without creating records, while payment walks the
 * entries one by one and creates records as needed. The variants for default prices and price
 * groups only fetch a list and pass it to these same operations.
 */
#include "FW2/Core/Rules/Spending/PayableSpendUtility.h"

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Numeric.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Prices/Purchasable.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace Quill::FW2::PayableSpendUtility {

namespace {

/// What a list of prices is charged against: the save and the key of the coin that stands for the universal one.
struct Charges {
    Ref<IPlayerSaveData> save;
    Ref<ResourceCatalog> resources;
    std::string universalCoinKey;
    // Empty when the last visited season yields no coin; prices in the universal coin are then
    // charged under their own key.
    std::string seasonCoinKey;

    std::string ChargeKey(const Ref<IPriceDefinition>& price) const {
        const std::string key = price->Key();
        if (!seasonCoinKey.empty() && key == universalCoinKey) {
            return seasonCoinKey;
        }
        return key;
    }

    /// Each charge key once, in the order of its first entry, with what all its entries ask together.
    OrderedMap<std::string, std::int64_t> Totals(const PriceList& prices) const {
        // Sums are 64-bit because entries can exceed an int together: two of 2,000,000,000 make
        // 4,000,000,000. Merging matters too: with 100 season coins held, a universal price of 60
        // and a season price of 50 would each pass alone, but their total of 110 is refused.
        OrderedMap<std::string, std::int64_t> totals;
        for (const Ref<IPriceDefinition>& price : prices) {
            totals[ChargeKey(price)] += price->Quantity();
        }
        return totals;
    }

    /// A resource never used before has no record yet, yet the player holds its starting quantity: the record is made
    /// with that quantity on first use. Null where the key names no resource of the game.
    Ref<IResourceDefinition> Definition(const std::string& key) const {
        Ref<IResourceDefinition> definition;
        if (!resources || !resources->TryGetResource(key, definition)) {
            return nullptr;
        }
        return definition;
    }

    /// The record of `key`, made from its definition where there is none yet.
    Ref<CountableResourceData> Record(const std::string& key) const {
        Ref<CountableResourceData> record;
        if (save->Inventory()->TryGetResource(key, record)) {
            return record;
        }
        const Ref<IResourceDefinition> definition = Definition(key);
        if (definition) {
            save->Inventory()->TryInitializeResourceIfNotExists(definition, record);
        }
        return record;
    }

    /// What is held of `key`, counting a resource without a record at its starting quantity; false where the key
    /// names nothing that could be held.
    bool TryCountHeld(const std::string& key, int& quantity) const {
        // Reaches the same quantity that `Record` would start from, but leaves the inventory
        // unchanged, so asking about a price creates nothing.
        Ref<CountableResourceData> record;
        if (save->Inventory()->TryGetResource(key, record)) {
            quantity = record->Quantity();
            return true;
        }
        const Ref<IResourceDefinition> definition = Definition(key);
        if (!definition) {
            return false;
        }
        quantity = definition->StartingQuantity();
        return true;
    }
};

bool TryGetCharges(Charges& charges) {
    Ref<IGameConfig> gameConfig;
    if (!GameSessionUtility::GetAndInitialize(gameConfig, charges.save)) {
        return false;
    }
    const Ref<GameContentConfig> content = gameConfig->Content();
    charges.resources = content ? content->Resources() : nullptr;
    const Ref<CoinDefinition> universalCoin = content ? content->UniversalCoin() : nullptr;
    if (!universalCoin) {
        // Still a success: both keys stay empty, no price is redirected, and other resources can
        // be paid as usual.
        return true;
    }
    charges.universalCoinKey = universalCoin->Key();
    Ref<SeasonDefinition> season;
    const Ref<SeasonCatalog> seasons = content->Seasons();
    if (seasons && seasons->TryGetSeason(charges.save->Session()->LastVisitedSeason(), season) && season->Config() &&
        season->Config()->Coin()) {
        charges.seasonCoinKey = season->Config()->Coin()->Key();
    }
    return true;
}

bool CanAfford(const Charges& charges, const PriceList& prices, int& resourceQuantity, int& priceQuantity) {
    resourceQuantity = 0;
    priceQuantity = 0;
    // Totals keep the order of first entries, so the first uncovered key in the list is the one
    // reported.
    for (const auto& [key, total] : charges.Totals(prices)) {
        int held = 0;
        if (!charges.TryCountHeld(key, held)) {
            // Both quantities stay 0 here, which tells an unknown resource apart from a shortfall,
            // where the amount asked is above the amount held.
            return false;
        }
        if (held < total) {
            resourceQuantity = held;
            // The comparison used the full total; only the reported number is narrowed. A total of
            // 3,000,000,000 is reported as 2,147,483,647.
            priceQuantity = static_cast<int>(Clamp(total, std::int64_t{INT_MIN}, std::int64_t{INT_MAX}));
            return false;
        }
    }
    return true;
}

} // namespace

bool CanAfford(const PriceList& prices) {
    int resourceQuantity = 0;
    int priceQuantity = 0;
    return CanAfford(prices, resourceQuantity, priceQuantity);
}

bool CanAfford(const PriceList& prices, int& resourceQuantity, int& priceQuantity) {
    // Cleared here as well, since the inner check is not reached when the session supplies no
    // save.
    resourceQuantity = 0;
    priceQuantity = 0;
    Charges charges;
    return TryGetCharges(charges) && CanAfford(charges, prices, resourceQuantity, priceQuantity);
}

bool TrySpend(const PriceList& prices) {
    Charges charges;
    int resourceQuantity = 0;
    int priceQuantity = 0;
    // The whole list is tested before anything is taken, which is what makes the payment all or
    // nothing.
    if (!TryGetCharges(charges) || !CanAfford(charges, prices, resourceQuantity, priceQuantity)) {
        return false;
    }
    for (const Ref<IPriceDefinition>& price : prices) {
        // The check above found a record or a definition for each key, and `Record` makes the
        // missing ones from the definition. Entries that share a key read the quantity left by the
        // one before: 100 less 60 is 40, less 30 is 10.
        const Ref<CountableResourceData> record = charges.Record(charges.ChargeKey(price));
        record->SetQuantity(record->Quantity() - price->Quantity());
    }
    return true;
}

void Refund(const PriceList& prices) {
    Charges charges;
    // The season coin is worked out anew, so a refund reaches the coin that was charged only while
    // the last visited season is the same as at the spend.
    if (!TryGetCharges(charges)) {
        return;
    }
    for (const Ref<IPriceDefinition>& price : prices) {
        if (const Ref<CountableResourceData> record = charges.Record(charges.ChargeKey(price))) {
            record->SetQuantity(record->Quantity() + price->Quantity());
        }
    }
}

void Spend(const PriceList& prices, bool force) {
    // A list paid in full ends here and publishes nothing; the event below belongs to the forced
    // path alone.
    if (TrySpend(prices) || !force) {
        return;
    }
    Charges charges;
    if (!TryGetCharges(charges)) {
        return;
    }
    for (const Ref<IPriceDefinition>& price : prices) {
        const Ref<CountableResourceData> record = charges.Record(charges.ChargeKey(price));
        if (!record) {
            continue;
        }
        // Entries on one record drain it in turn: with 50 held, prices of 40 and 30 leave 10 and
        // then 0.
        record->SetQuantity(std::max(record->Quantity() - price->Quantity(), 0));
        // The full price is told, not what there was to take.
        GameSessionEventBroadcaster::Publish(OnCoinSpent{.coinAmount = price->Quantity()});
    }
}

bool CanAffordDefault(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable) {
    return CanAfford(purchasable->GetDefaultPrice(gameBalance));
}

bool CanAffordDefault(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable,
                      int& resourceQuantity, int& priceQuantity) {
    return CanAfford(purchasable->GetDefaultPrice(gameBalance), resourceQuantity, priceQuantity);
}

bool TrySpendDefault(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable) {
    return TrySpend(purchasable->GetDefaultPrice(gameBalance));
}

void SpendDefault(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable, bool force) {
    Spend(purchasable->GetDefaultPrice(gameBalance), force);
}

bool CanAfford(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable,
               const IPriceGroup* group) {
    PriceList prices;
    return purchasable->TryGetPriceForGroup(gameBalance, group, prices) && CanAfford(prices);
}

bool TrySpend(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable,
              const IPriceGroup* group) {
    PriceList prices;
    return purchasable->TryGetPriceForGroup(gameBalance, group, prices) && TrySpend(prices);
}

void Spend(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable, const IPriceGroup* group,
           bool force) {
    PriceList prices;
    // Without prices for the group nothing happens, even with `force`.
    if (purchasable->TryGetPriceForGroup(gameBalance, group, prices)) {
        Spend(prices, force);
    }
}

std::vector<std::pair<const IPriceGroup*, bool>> CanAffordGroups(const Ref<IGameBalanceConfig>& gameBalance,
                                                                 const Ref<IPurchasable>& purchasable) {
    std::vector<std::pair<const IPriceGroup*, bool>> groups;
    for (const IPriceGroup* group : purchasable->PriceGroups()) {
        // Each group is judged alone against everything held. With 100 coins and two groups at 100
        // each, both are true, though paying one leaves nothing for the other.
        groups.emplace_back(group, CanAfford(gameBalance, purchasable, group));
    }
    return groups;
}

} // namespace Quill::FW2::PayableSpendUtility
