#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Economy/Shop/ShopRefillConfig.h"
#include "FW2/Core/Economy/Shop/StoreListingSection.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

/// The market's tree of sections, and the refills. Screens and saved purchases name a listing by its address: the keys
/// of its sections and its own, joined by slashes.
class GameShopConfig : public DataConfigBase, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<GameShopConfig>& type);

    Ref<ShopRefillConfig> ShopRefillAppetizer() const { return _shopRefillAppetizer.Config(); }
    Ref<ShopRefillConfig> ShopRefillMana() const { return _shopRefillMana.Config(); }
    Ref<StoreListingSectionCatalog> StoreListingSections() const { return _storeListingSections.Catalog(); }

    // Neither finds anything before `Initialize`.
    bool TryGetStoreListing(std::string_view address, Ref<IStoreListingDefinition>& storeListingDefinition) const;
    bool TryGetAddress(const Ref<IStoreListingDefinition>& storeListingDefinition, std::string& address) const;

    /// Never true for a shop without a section.
    bool IsInitialized() const override;
    /// Throws `InvalidOperationError` for a section without a key, and for two listings at one address.
    void Initialize() override;

private:
    void RemapStoreListings();
    void MapSections(const Ref<StoreListingSectionCatalog>& sections, const std::string& prefix);
    void MapSection(const StoreListingSectionDefinition& section, const std::string& prefix);
    void AddAddress(const std::string& address, const Ref<IStoreListingDefinition>& listing);

    DataConfigWrapper<ShopRefillConfig> _shopRefillAppetizer;
    DataConfigWrapper<ShopRefillConfig> _shopRefillMana;
    DefinitionCatalogWrapper<StoreListingSectionCatalog> _storeListingSections;

    OrderedMap<std::string, Ref<IStoreListingDefinition>> _storeListingAddressToDefLUT;
    OrderedMap<Ref<IStoreListingDefinition>, std::string> _storeListingDefToAddressLUT;
    bool _remappedStoreListings = false;
};

using GameShopConfigAsset = DataConfigAssetBase<GameShopConfig>;

} // namespace Quill::FW2
