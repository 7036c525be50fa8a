#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"

#include <string_view>

/// Making up a price in coins with another currency: what is missing and what it costs, and the exchange itself.
/// Every screen that offers gems for missing coins (the mana, appetizer, party, upgrade, skin and decoration shops)
/// asks `TryGetCoinShortfall` what to offer and lets `TryExchangeForCoins` make the trade; none reckons a rate or moves
/// a currency of its own. Nothing here saves or shows anything: the caller saves afterwards.
///
/// Like `PayableSpendUtility`, an operation that answers false has changed nothing.
namespace Quill::FW2::CurrencyExchangeUtility {

/// What a price in coins lacks, and the gems that buy what it lacks.
struct CoinShortfall {
    /// The price less the coins owned; 0 or below when the coins cover it, and then `gemsNeeded` is 0.
    int coinsNeeded = 0;
    /// The fewest whole gems worth `coinsNeeded` coins.
    int gemsNeeded = 0;
    /// The rate: the coins that one gem is worth.
    int coinsPerGem = 0;
};

/// Reckons the shortfall of `price` coins with `coinsOwned` in hand at the economy's price conversion rate whose input
/// is `rateKey`: the key of a season's coin, or of a rate that the caller names. No such rate, or one that gives less
/// than a coin for a gem, is no rate: false. The gems are counted in whole numbers, so that 3 gems at 7 coins a gem
/// buy 21 coins and are never rounded up to 4.
bool TryGetCoinShortfall(std::string_view rateKey, int price, int coinsOwned, CoinShortfall& shortfall);

/// What the player holds of a currency, looking without making its record: one never yet used counts at its starting
/// quantity, as its counter shows it.
int CountHeld(const Ref<IResourceDefinition>& currency);

/// Takes `paidQuantity` of `paid` from the player and gives `coins` coins of `season` for it. False when the player
/// holds less than that, when nothing is paid or less than nothing given, and when there are coins to give and no
/// season to give them in. An advertisement ticket is
/// used up, so that it counts against its allowance; any other currency is taken as a price takes it.
bool TryExchangeForCoins(const Ref<IResourceDefinition>& paid, int paidQuantity, const Ref<ISeasonDefinition>& season,
                         int coins);

/// Makes up `prices` with an exchange and pays them in one step, as a purchase that offered the exchange promised:
/// `paidQuantity` of `paid` become `coins` coins of `season`, and the whole list is paid. When the list cannot be paid
/// even so, the exchange is undone and false is answered. An advertisement ticket, whose use cannot be undone, is
/// never taken here.
bool TryExchangeAndSpend(const Ref<IResourceDefinition>& paid, int paidQuantity, const Ref<ISeasonDefinition>& season,
                         int coins, const PriceList& prices);

} // namespace Quill::FW2::CurrencyExchangeUtility
