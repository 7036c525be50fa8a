#include "FW2/Core/Economy/Shop/GameShopConfig.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Data/Initialization.h"

namespace Quill::FW2 {

QUILL_REGISTER(GameShopConfig, DataConfigBase);
QUILL_REGISTER(GameShopConfigAsset, DataConfigAsset);

void GameShopConfig::Describe(TypeBuilder<GameShopConfig>& type) {
    type.Field<&GameShopConfig::_shopRefillAppetizer>("shopRefillAppetizer")
        .Field<&GameShopConfig::_shopRefillMana>("shopRefillMana")
        .Field<&GameShopConfig::_storeListingSections>("storeListingSections");
}

bool GameShopConfig::TryGetStoreListing(std::string_view address,
                                        Ref<IStoreListingDefinition>& storeListingDefinition) const {
    return _storeListingAddressToDefLUT.TryGet(address, storeListingDefinition);
}

bool GameShopConfig::TryGetAddress(const Ref<IStoreListingDefinition>& storeListingDefinition,
                                   std::string& address) const {
    return _storeListingDefToAddressLUT.TryGet(storeListingDefinition, address);
}

bool GameShopConfig::IsInitialized() const {
    return AreInitialized({StoreListingSections()}) && _remappedStoreListings;
}

void GameShopConfig::Initialize() {
    InitializePresent({StoreListingSections()});
    RemapStoreListings();
}

void GameShopConfig::RemapStoreListings() {
    _remappedStoreListings = false;
    _storeListingAddressToDefLUT.clear();
    _storeListingDefToAddressLUT.clear();
    const Ref<StoreListingSectionCatalog> sections = StoreListingSections();
    MapSections(sections, "");
    // Only now, so that a shop whose mapping failed halfway does not pass for initialised.
    _remappedStoreListings =
        sections && Any(sections->Sections(), [](const auto& section) { return static_cast<bool>(section); });
}

void GameShopConfig::MapSections(const Ref<StoreListingSectionCatalog>& sections, const std::string& prefix) {
    if (!sections) {
        return;
    }
    for (const Ref<StoreListingSectionDefinition>& section : sections->Sections()) {
        if (section) {
            MapSection(*section, prefix);
        }
    }
}

void GameShopConfig::MapSection(const StoreListingSectionDefinition& section, const std::string& prefix) {
    if (IsBlank(section.Key())) {
        throw InvalidOperationError("Store listing section has null or whitespace key.");
    }
    const std::string path = prefix + section.Key() + "/";
    if (const Ref<StoreListingCatalog> listings = section.Config()->StoreListings()) {
        for (const Ref<IStoreListingDefinition>& listing : listings->StoreListings()) {
            AddAddress(path + listing->Key(), listing);
        }
    }
    MapSections(section.Config()->SubSections(), path);
}

void GameShopConfig::AddAddress(const std::string& address, const Ref<IStoreListingDefinition>& listing) {
    if (!_storeListingAddressToDefLUT.TryAdd(address, listing)) {
        throw InvalidOperationError("Duplicate store listing address: " + address);
    }
    _storeListingDefToAddressLUT.Add(listing, address);
}

} // namespace Quill::FW2
