/*
 * Holds the economy's price templates, item price tiers and conversion rate catalogs, and prepares
 * them for lookup. Loading fills the fields and records the source file; Initialize then numbers
 * the tiers, indexes the templates by key and initialises the catalogs. Template lookups depend on
 * that index, while tier lookups go by position in the list.
 */
#include "FW2/Core/Economy/Prices/GameEconomyConfig.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

QUILL_REGISTER(GameEconomyConfig, DataConfigBase);
QUILL_REGISTER(GameEconomyConfig::ItemPriceTier, Object);
QUILL_REGISTER(GameEconomyConfigAsset, DataConfigAsset);

void GameEconomyConfig::ItemPriceTier::Describe(TypeBuilder<ItemPriceTier>& type) {
    // Lets content write a tier as a bare number: 25 is read as {"price": 25}. Anything that is
    // not a number passes through unchanged.
    type.Field<&ItemPriceTier::_price>("price").Shorthand(
        [](const Json& written) { return written.IsNumber() ? Json::MakeObject({{"price", written}}) : written; });
}

void GameEconomyConfig::Describe(TypeBuilder<GameEconomyConfig>& type) {
    type.Field<&GameEconomyConfig::_version>("version")
        .Field<&GameEconomyConfig::_priceTemplates>("priceTemplates")
        .Field<&GameEconomyConfig::_itemPriceTiers>("itemPriceTiers")
        .Field<&GameEconomyConfig::_priceConversionRates>("priceConversionRates")
        .Field<&GameEconomyConfig::_rewardConversionRates>("rewardConversionRates")
        .AfterLoad<&GameEconomyConfig::RememberSourceFile>();
}

bool GameEconomyConfig::IsInitialized() const {
    const auto isReady = [](const Ref<DefinitionCatalog>& catalog) { return catalog && catalog->IsInitialized(); };
    // The flag alone is not enough, since a catalog may be absent or not yet ready on its own
    // account.
    return _isInitialized && All(RateCatalogs(), isReady);
}

void GameEconomyConfig::Initialize() {
    for (int index = 0; index < Count(_itemPriceTiers); ++index) {
        // Tiers count from 1, so the entry at index 0 becomes tier 1. Reordering the list in
        // content therefore renumbers the tiers.
        _itemPriceTiers[index]->SetTier(index + 1);
    }
    // Comes before the catalogs and the flag, so on a first run a bad template throws before
    // either is touched.
    MapPriceTemplates();
    for (const Ref<DefinitionCatalog>& catalog : RateCatalogs()) {
        // An absent catalog is skipped rather than treated as an error, but IsInitialized then
        // stays false.
        if (catalog) {
            catalog->Initialize();
        }
    }
    _isInitialized = true;
}

bool GameEconomyConfig::TryGetPriceTier(int tier, Ref<ItemPriceTier>& priceTier) const {
    // The output is overwritten even on failure, when it becomes null.
    priceTier = GetPriceTier(tier);
    return static_cast<bool>(priceTier);
}

Ref<IItemPriceTier> GameEconomyConfig::GetPriceTier(int tier) const {
    // Undoes the counting from 1. With three tiers, 1 to 3 map to indices 0 to 2, while 0 and 4
    // give null.
    return tier >= 1 && tier <= Count(_itemPriceTiers) ? _itemPriceTiers[tier - 1] : nullptr;
}

std::vector<Ref<IPriceTemplate>> GameEconomyConfig::PriceTemplates() const {
    // Builds a new list on each call, and a wrapper without a config leaves a null in it, which
    // MapPriceTemplates checks for.
    return Select(_priceTemplates, [](const DataConfigWrapper<IPriceTemplate>& wrapper) { return wrapper.Config(); });
}

bool GameEconomyConfig::TryGetPriceTemplate(std::string_view key, Ref<IPriceTemplate>& priceTemplate) const {
    return _runtimePriceTemplateMap.TryGet(key, priceTemplate);
}

void GameEconomyConfig::RememberSourceFile() {
    // The id is taken while the asset is being loaded, because Initialize runs separately and
    // needs it for its error messages.
    _sourceFile = Global<AssetStore>().IdBeingLoaded();
}

void GameEconomyConfig::MapPriceTemplates() {
    // Without this, a second Initialize would find every key already taken and report duplicates.
    _runtimePriceTemplateMap.clear();
    for (const Ref<IPriceTemplate>& priceTemplate : PriceTemplates()) {
        if (!priceTemplate || priceTemplate->Key().empty()) {
            throw ArgumentError(Format("{0}: a price template is missing or has no key.", _sourceFile));
        }
        if (!_runtimePriceTemplateMap.TryAdd(priceTemplate->Key(), priceTemplate)) {
            throw ArgumentError(
                Format("{0}: the price templates have a duplicate key \"{1}\".", _sourceFile, priceTemplate->Key()));
        }
    }
}

std::vector<Ref<DefinitionCatalog>> GameEconomyConfig::RateCatalogs() const {
    return {PriceConversionRates(), RewardConversionRates()};
}

} // namespace Quill::FW2
