#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"

#include <utility>
#include <vector>

/// Whether the player can pay a price, and taking it out of the inventory. Nothing here saves or shows anything: the
/// caller saves afterwards and shows its own popup when the player cannot pay.
///
/// A price in the universal coin is charged in the coin of the season the player last visited. Entries that come to
/// one record are added up before they are tested, so a list never takes more than is owned.
namespace Quill::FW2::PayableSpendUtility {

bool CanAfford(const PriceList& prices);
/// On failure the two quantities describe the first resource that is not covered: what is owned and what is asked.
bool CanAfford(const PriceList& prices, int& resourceQuantity, int& priceQuantity);
/// Pays the whole list or nothing. It tells no one: a caller that counts spent coins publishes that itself.
bool TrySpend(const PriceList& prices);
/// Gives back what `TrySpend` took for the same list, when what it paid for could not be had after all.
void Refund(const PriceList& prices);
/// With `force`, a list that cannot be paid in full takes what there is of each entry, down to 0.
void Spend(const PriceList& prices, bool force);

bool CanAffordDefault(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable);
bool CanAffordDefault(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable,
                      int& resourceQuantity, int& priceQuantity);
bool TrySpendDefault(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable);
void SpendDefault(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable, bool force);

// A group that the purchasable has no prices in cannot be paid.
bool CanAfford(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable,
               const IPriceGroup* group);
bool TrySpend(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable,
              const IPriceGroup* group);
void Spend(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IPurchasable>& purchasable, const IPriceGroup* group,
           bool force);

/// Each of the purchasable's groups in order, and whether it can be paid.
std::vector<std::pair<const IPriceGroup*, bool>> CanAffordGroups(const Ref<IGameBalanceConfig>& gameBalance,
                                                                 const Ref<IPurchasable>& purchasable);

} // namespace Quill::FW2::PayableSpendUtility
