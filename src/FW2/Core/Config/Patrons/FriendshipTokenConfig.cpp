/*
 * Registers the token pack, its definition for the pack catalog and the nested definition of its
 * tokens, and binds their data fields. The pack's size is stored in the nested definition, under
 * "patronToken", and not in the pack itself.
 */
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(FriendshipTokenConfig, IResourcePackConfig);
QUILL_REGISTER(FriendshipTokenConfig::PatronTokenDefinition, PatronTokenDefinition);
QUILL_REGISTER(FriendshipTokenConfigAsset, DataConfigAsset);
QUILL_REGISTER(FriendshipTokenDefinition, ResourcePackDefinitionBase<FriendshipTokenConfig>);

// Within this scope the plain name means the nested class, not its base of the same name.
void FriendshipTokenConfig::PatronTokenDefinition::Describe(TypeBuilder<PatronTokenDefinition>& type) {
    type.Field<&PatronTokenDefinition::_quantity>("quantity");
}

void FriendshipTokenConfig::Describe(TypeBuilder<FriendshipTokenConfig>& type) {
    type.Base<ResourceSkinsMixIn>()
        .Field<&FriendshipTokenConfig::_patronToken>("patronToken")
        .Field<&FriendshipTokenConfig::_asset>("asset");
}

} // namespace Quill::FW2
