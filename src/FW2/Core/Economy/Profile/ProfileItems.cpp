/*
 * Registers the avatars, badges and titles for reflection and maps their fields. Each kind repeats
 * the same set: a config, its asset, a definition that refers to the config, a catalog of
 * definitions and the catalog's asset. What the kinds have in common is mapped once, in
 * `ProfileItemConfig`.
 */
#include "FW2/Core/Economy/Profile/ProfileItems.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProfileItemConfig, NamedConfig);

QUILL_REGISTER(PlayerAvatarConfig, ProfileItemConfig);
QUILL_REGISTER(PlayerAvatarConfigAsset, DataConfigAsset);
QUILL_REGISTER(PlayerAvatarDefinition, LabelledDefinitionOf<PlayerAvatarConfig>);
QUILL_REGISTER(PlayerAvatarCatalog, ProfileItemCatalog<PlayerAvatarDefinition>);
QUILL_REGISTER(PlayerAvatarCatalogAsset, DefinitionCatalogAsset);

QUILL_REGISTER(PlayerBadgeConfig, ProfileItemConfig);
QUILL_REGISTER(PlayerBadgeConfigAsset, DataConfigAsset);
QUILL_REGISTER(PlayerBadgeDefinition, LabelledDefinitionOf<PlayerBadgeConfig>);
QUILL_REGISTER(PlayerBadgeCatalog, ProfileItemCatalog<PlayerBadgeDefinition>);
QUILL_REGISTER(PlayerBadgeCatalogAsset, DefinitionCatalogAsset);

QUILL_REGISTER(PlayerTitleConfig, ProfileItemConfig);
QUILL_REGISTER(PlayerTitleConfigAsset, DataConfigAsset);
QUILL_REGISTER(PlayerTitleDefinition, LabelledDefinitionOf<PlayerTitleConfig>);
QUILL_REGISTER(PlayerTitleCatalog, ProfileItemCatalog<PlayerTitleDefinition>);
QUILL_REGISTER(PlayerTitleCatalogAsset, DefinitionCatalogAsset);

void ProfileItemConfig::Describe(TypeBuilder<ProfileItemConfig>& type) {
    // `NamedConfig` is given as the base at registration, so only the mix-ins are added here.
    type.Base<AcquisitionHintMixIn>().Base<ResourceSkinsMixIn>();
}

void PlayerBadgeConfig::Describe(TypeBuilder<PlayerBadgeConfig>& type) {
    // Only badges add a field of their own to the shared ones.
    type.Field<&PlayerBadgeConfig::_asset>("asset");
}

} // namespace Quill::FW2
