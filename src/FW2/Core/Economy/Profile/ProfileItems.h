#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <vector>

namespace Quill::FW2 {

/// Something that the player earns as a reward and shows on the profile.
class ProfileItemConfig : public NamedConfig,
                          public AcquisitionHintMixIn,
                          public ResourceSkinsMixIn,
                          public virtual IRewardable {
public:
    static void Describe(TypeBuilder<ProfileItemConfig>& type);
};

/// The profile items of one kind, in the order the pickers show them. It does not initialise its entries.
template <class TDefinition>
class ProfileItemCatalog : public DefinitionCatalogBase<TDefinition> {
public:
    static void Describe(TypeBuilder<ProfileItemCatalog>& type) {
        type.template Base<DefinitionCatalogBase<TDefinition>>();
    }

    void Initialize() override { this->InitializeDefinitions({.initializesDefinitions = false}); }
};

/// A portrait.
class PlayerAvatarConfig final : public ProfileItemConfig {};
class PlayerAvatarDefinition final : public LabelledDefinitionOf<PlayerAvatarConfig> {};

/// The game's portraits. One must have the key "hoodedhero", which every player starts with.
class PlayerAvatarCatalog final : public ProfileItemCatalog<PlayerAvatarDefinition> {
public:
    const std::vector<Ref<PlayerAvatarDefinition>>& Avatars() const { return Definitions(); }
};

/// A badge beside the portrait. Its picture comes from its skins, not from `Asset`.
class PlayerBadgeConfig final : public ProfileItemConfig {
public:
    static void Describe(TypeBuilder<PlayerBadgeConfig>& type);

    const AssetReference& Asset() const { return _asset; }

private:
    AssetReference _asset;
};

class PlayerBadgeDefinition final : public LabelledDefinitionOf<PlayerBadgeConfig> {};

/// The game's badges.
class PlayerBadgeCatalog final : public ProfileItemCatalog<PlayerBadgeDefinition> {
public:
    const std::vector<Ref<PlayerBadgeDefinition>>& Badges() const { return Definitions(); }
};

/// A title under the player's name.
class PlayerTitleConfig final : public ProfileItemConfig {};
class PlayerTitleDefinition final : public LabelledDefinitionOf<PlayerTitleConfig> {};

/// The game's titles.
class PlayerTitleCatalog final : public ProfileItemCatalog<PlayerTitleDefinition> {
public:
    const std::vector<Ref<PlayerTitleDefinition>>& Titles() const { return Definitions(); }
};

using PlayerAvatarConfigAsset = DataConfigAssetBase<PlayerAvatarConfig>;
using PlayerAvatarCatalogAsset = DefinitionCatalogAssetBase<PlayerAvatarCatalog>;
using PlayerBadgeConfigAsset = DataConfigAssetBase<PlayerBadgeConfig>;
using PlayerBadgeCatalogAsset = DefinitionCatalogAssetBase<PlayerBadgeCatalog>;
using PlayerTitleConfigAsset = DataConfigAssetBase<PlayerTitleConfig>;
using PlayerTitleCatalogAsset = DefinitionCatalogAssetBase<PlayerTitleCatalog>;

} // namespace Quill::FW2
