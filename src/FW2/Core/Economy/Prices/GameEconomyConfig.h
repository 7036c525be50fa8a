#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Economy/Prices/ConversionRates.h"
#include "FW2/Core/Economy/Prices/PriceTemplate.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// The tables that prices and conversions are looked up in; a branch of the balance config.
class GameEconomyConfig final : public DataConfigBase, public virtual IInitializable {
public:
    /// What a patron pays for an item of one tier. In content it is just the price.
    class ItemPriceTier final : public Object {
    public:
        static void Describe(TypeBuilder<ItemPriceTier>& type);

        float Price() const { return _price; }
        /// Counted from 1, once the economy is initialised.
        int Tier() const { return _tier; }
        void SetTier(int tier) { _tier = tier; }

    private:
        float _price = 0.0f;
        int _tier = 0;
    };

    static void Describe(TypeBuilder<GameEconomyConfig>& type);

    /// Never true unless both rate catalogs exist, if only empty.
    bool IsInitialized() const override;
    /// Throws for a missing template, and for two with one key.
    void Initialize() override;

    const std::string& Version() const { return _version; }

    const std::vector<Ref<ItemPriceTier>>& ItemPriceTiers() const { return _itemPriceTiers; }
    bool TryGetPriceTier(int tier, Ref<ItemPriceTier>& priceTier) const;
    Ref<ItemPriceTier> GetPriceTier(int tier) const;

    std::vector<Ref<IPriceTemplate>> PriceTemplates() const;
    /// Finds none before `Initialize`.
    bool TryGetPriceTemplate(std::string_view key, Ref<IPriceTemplate>& priceTemplate) const;

    Ref<IPriceConversionRateCatalog> PriceConversionRates() const { return _priceConversionRates.Catalog(); }
    Ref<IRewardConversionRateCatalog> RewardConversionRates() const { return _rewardConversionRates.Catalog(); }

private:
    void RememberSourceFile();
    void MapPriceTemplates();
    std::vector<Ref<DefinitionCatalog>> RateCatalogs() const;

    std::string _version;
    std::vector<DataConfigWrapper<IPriceTemplate>> _priceTemplates;
    std::vector<Ref<ItemPriceTier>> _itemPriceTiers;
    DefinitionCatalogWrapper<IPriceConversionRateCatalog> _priceConversionRates;
    DefinitionCatalogWrapper<IRewardConversionRateCatalog> _rewardConversionRates;

    std::string _sourceFile;
    OrderedMap<std::string, Ref<IPriceTemplate>> _runtimePriceTemplateMap;
    bool _isInitialized = false;
};

using IItemPriceTier = GameEconomyConfig::ItemPriceTier;
using GameEconomyConfigAsset = DataConfigAssetBase<GameEconomyConfig>;

} // namespace Quill::FW2
