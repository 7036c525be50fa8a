#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Prices/ConversionRates.h"
#include "FW2/Core/Economy/Prices/GameEconomyConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Rules/Spending/PayableSpendUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"

#include <algorithm>

namespace Quill::FW2::CurrencyExchangeUtility {

namespace {

/// The coins that one gem is worth at the rate of `rateKey`, or 0 where there is no rate to go by. A rate below one
/// coin a gem would have a shortfall cost more gems than there are coins, or divide by zero.
int CoinsPerGem(std::string_view rateKey) {
    Ref<IGameConfig> gameConfig;
    if (!GameSessionUtility::GetAndInitialize(gameConfig) || !gameConfig->Balance()) {
        return 0;
    }
    const Ref<GameEconomyConfig> economy = gameConfig->Balance()->Economy();
    Ref<PriceConversionRateDefinition> rate;
    if (!economy || !economy->PriceConversionRates() ||
        !economy->PriceConversionRates()->TryGetExchangeRate(rateKey, rate) || !rate->Config() ||
        !rate->Config()->Input()) {
        return 0;
    }
    return std::max(rate->Config()->Input()->Quantity(), 0);
}

/// Rounded up in whole numbers: in floating point a third of 21 can come out a hair above 3, and cost a fourth gem.
int GemsFor(int coins, int coinsPerGem) {
    if (coins <= 0) {
        return 0;
    }
    return coins / coinsPerGem + (coins % coinsPerGem != 0 ? 1 : 0);
}

int CountHeld(const Ref<IPlayerInventoryData>& inventory, const Ref<IResourceDefinition>& currency) {
    Ref<CountableResourceData> held;
    return inventory->TryGetResource(currency, held) ? held->Quantity() : currency->StartingQuantity();
}

/// Takes what an exchange pays, or answers false having taken nothing.
bool TryTake(const Ref<IPlayerInventoryData>& inventory, const Ref<IResourceDefinition>& paid, int quantity) {
    if (CountHeld(inventory, paid) < quantity) {
        return false;
    }
    // Either makes the record of a currency never used before, with its starting quantity, and then takes from it.
    if (paid.Is<IncentivizedAdTicketDefinition>()) {
        return inventory->ConsumeResource(paid, quantity);
    }
    inventory->ModifyResource(paid, -quantity);
    return true;
}

} // namespace

bool TryGetCoinShortfall(std::string_view rateKey, int price, int coinsOwned, CoinShortfall& shortfall) {
    const int coinsPerGem = CoinsPerGem(rateKey);
    if (coinsPerGem < 1) {
        return false;
    }
    shortfall.coinsNeeded = price - std::max(coinsOwned, 0);
    shortfall.gemsNeeded = GemsFor(shortfall.coinsNeeded, coinsPerGem);
    shortfall.coinsPerGem = coinsPerGem;
    return true;
}

int CountHeld(const Ref<IResourceDefinition>& currency) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    if (!currency || !GameSessionUtility::GetAndInitialize(gameConfig, save) || !save) {
        return 0;
    }
    return CountHeld(save->Inventory(), currency);
}

bool TryExchangeForCoins(const Ref<IResourceDefinition>& paid, int paidQuantity, const Ref<ISeasonDefinition>& season,
                         int coins) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    if (!paid || paidQuantity < 1 || coins < 0 || (coins > 0 && (!season || !season->Config()->Coin())) ||
        !GameSessionUtility::GetAndInitialize(gameConfig, save) || !save) {
        return false;
    }
    const Ref<IPlayerInventoryData>& inventory = save->Inventory();
    if (!TryTake(inventory, paid, paidQuantity)) {
        return false;
    }
    if (coins > 0) {
        inventory->ModifyCoinsForSeason(season, coins);
    }
    return true;
}

bool TryExchangeAndSpend(const Ref<IResourceDefinition>& paid, int paidQuantity, const Ref<ISeasonDefinition>& season,
                         int coins, const PriceList& prices) {
    if (paid.Is<IncentivizedAdTicketDefinition>() || !TryExchangeForCoins(paid, paidQuantity, season, coins)) {
        return false;
    }
    if (PayableSpendUtility::TrySpend(prices)) {
        return true;
    }
    // The exchange made its records, so giving back goes where it took.
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    GameSessionUtility::GetAndInitialize(gameConfig, save);
    save->Inventory()->ModifyResource(paid, paidQuantity);
    if (coins > 0) {
        save->Inventory()->ModifyCoinsForSeason(season, -coins);
    }
    return false;
}

} // namespace Quill::FW2::CurrencyExchangeUtility
