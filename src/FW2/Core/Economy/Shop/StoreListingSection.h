#pragma once

#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// One shelf of the shop, with its listings and the shelves inside it. Either catalog may be absent.
class StoreListingSectionConfig final : public NamedConfig,
                                        public LocalizedDescriptionMixIn,
                                        public TaggableMixin,
                                        public AvailabilityMixIn {
public:
    static void Describe(TypeBuilder<StoreListingSectionConfig>& type);

    Ref<StoreListingSectionCatalog> SubSections() const;
    Ref<StoreListingCatalog> StoreListings() const;

    std::string ToString() const override { return ListElementLabel(); }

private:
    DefinitionCatalogWrapper<StoreListingSectionCatalog> _subSections;
    DefinitionCatalogWrapper<StoreListingCatalog> _storeListings;
};

/// A section in the shop's tree.
class StoreListingSectionDefinition final : public LabelledDefinitionOf<StoreListingSectionConfig> {
public:
    /// Also initialises the sections inside it, unless that has been done.
    void Initialize() override;
};

/// The sections on one level of the tree.
class StoreListingSectionCatalog final : public DefinitionCatalogBase<StoreListingSectionDefinition> {
public:
    const std::vector<Ref<StoreListingSectionDefinition>>& Sections() const { return Definitions(); }
    bool TryGetSection(std::string_view key, Ref<StoreListingSectionDefinition>& section) const {
        return TryGetDefinition(key, section);
    }
    Ref<StoreListingSectionDefinition> GetSection(std::string_view key) const { return GetDefinition(key); }
};

using StoreListingSectionConfigAsset = DataConfigAssetBase<StoreListingSectionConfig>;
using StoreListingSectionCatalogAsset = DefinitionCatalogAssetBase<StoreListingSectionCatalog>;

} // namespace Quill::FW2
