/*
 * Puts keeper names on the generic definition catalog: the listing and both lookups forward
 * straight to the base, so an unknown key is handled however DefinitionCatalogBase handles it.
 */
#pragma once

#include "FW2/Core/Config/Keepers/KeeperConfig.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

namespace Quill::FW2 {

/// A keeper in the game's catalog.
class KeeperDefinition final : public LabelledDefinitionOf<KeeperConfig> {};

/// The game's keepers.
class KeeperCatalog final : public DefinitionCatalogBase<KeeperDefinition> {
public:
    const std::vector<Ref<IKeeperDefinition>>& Keepers() const { return Definitions(); }
    bool TryGetKeeper(std::string_view keeperKey, Ref<IKeeperDefinition>& keeper) const {
        return TryGetDefinition(keeperKey, keeper);
    }
    Ref<IKeeperDefinition> GetKeeper(std::string_view keeperKey) const { return GetDefinition(keeperKey); }
};

using KeeperCatalogAsset = DefinitionCatalogAssetBase<KeeperCatalog>;

} // namespace Quill::FW2
