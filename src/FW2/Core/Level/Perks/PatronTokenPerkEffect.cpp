/*
 * Adds tokens to a patron's entry in the player's saved data when ApplyEffect is called. The
 * patron's config supplies both the key that finds the record in the inventory and the catalog
 * that holds the token definition. SetPatron has to come first, since without a patron there is no
 * config and the call does nothing.
 */
#include "FW2/Core/Level/Perks/PatronTokenPerkEffect.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronTokenPerkEffect, BaseBehaviour);
QUILL_REGISTER(PatronSpawnPerkEffect, BaseBehaviour);

void PatronTokenPerkEffect::Describe(TypeBuilder<PatronTokenPerkEffect>& type) {
    type.Field<&PatronTokenPerkEffect::_tokenAmount>("tokenAmount")
        .Method<&PatronTokenPerkEffect::ApplyEffect>("ApplyEffect");
}

void PatronTokenPerkEffect::ApplyEffect() {
    const Ref<IPatronConfigBridge> config = _patron ? _patron->Config() : nullptr;
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    Ref<IPatronSaveData> patronData;
    // The order of the tests matters: config and playerData are checked before they are used, and
    // TryGetPatron, coming last, fills patronData.
    if (!config || !playerData || !playerData->Inventory()->TryGetPatron(config->Key(), patronData)) {
        return;
    }
    const Ref<IResourceCatalog> resources = config->Resources();
    Ref<IResourceDefinition> resource;
    if (!resources || !resources->TryGetResource(RESOURCE_TOKEN, resource)) {
        return;
    }
    // The catalog hands out the general resource type, so an entry under this key that is no token
    // definition changes nothing.
    if (const Ref<PatronTokenDefinition> token = resource.As<PatronTokenDefinition>()) {
        patronData->ModifyCurrentTokens(token, _tokenAmount);
    }
}

void PatronSpawnPerkEffect::Describe(TypeBuilder<PatronSpawnPerkEffect>& type) {
    type.Field<&PatronSpawnPerkEffect::_percentChance>("percentChance")
        .Field<&PatronSpawnPerkEffect::_rarity>("rarity")
        .Method<&PatronSpawnPerkEffect::ApplyEffect>("ApplyEffect");
}

} // namespace Quill::FW2
