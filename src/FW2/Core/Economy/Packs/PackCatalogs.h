#pragma once

#include "FW2/Core/Data/LabelledDefinition.h"
#include "FW2/Core/Economy/Packs/PackConfig.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <vector>

namespace Quill::FW2 {

class ResourcePackDefinition : public LabelledDefinitionOf<IResourcePackConfig> {};
class RewardPackDefinition : public LabelledDefinitionOf<IRewardPackConfig> {};
class VarietyPackDefinition : public LabelledDefinitionOf<IVarietyPackConfig> {};

// Bases of the definition of one kind of pack.
template <class TConfig>
using ResourcePackDefinitionBase = RuntimeDefinitionBase<TConfig, ResourcePackDefinition>;
template <class TConfig>
using RewardPackDefinitionBase = RuntimeDefinitionBase<TConfig, RewardPackDefinition>;

/// Finds the packs that the inventory holds by key. It does not initialise its entries.
template <class TDefinition>
class PackCatalogBase : public DefinitionCatalogBase<TDefinition> {
public:
    static void Describe(TypeBuilder<PackCatalogBase>& type) {
        type.template Base<DefinitionCatalogBase<TDefinition>>();
    }

    void Initialize() override { this->InitializeDefinitions({.initializesDefinitions = false}); }
};

/// The game's friendship tokens.
class ResourcePackCatalog final : public PackCatalogBase<ResourcePackDefinition> {
public:
    const std::vector<Ref<IResourcePackDefinition>>& ResourcePacks() const { return Definitions(); }
};

/// The game's chests.
class RewardPackCatalog final : public PackCatalogBase<RewardPackDefinition> {
public:
    const std::vector<Ref<IRewardPackDefinition>>& RewardPacks() const { return Definitions(); }
};

/// A catalog of variety packs.
class VarietyPackCatalog final : public PackCatalogBase<VarietyPackDefinition> {
public:
    const std::vector<Ref<IVarietyPackDefinition>>& VarietyPacks() const { return Definitions(); }
};

using ResourcePackCatalogAsset = DefinitionCatalogAssetBase<ResourcePackCatalog>;
using RewardPackCatalogAsset = DefinitionCatalogAssetBase<RewardPackCatalog>;
using VarietyPackCatalogAsset = DefinitionCatalogAssetBase<VarietyPackCatalog>;

} // namespace Quill::FW2
