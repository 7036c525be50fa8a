/*
 * Turns a patron's config key into its catalog definition and its record in the player's save.
 * Both lookups go through GameSessionUtility, so what they find depends on the config and save it
 * can supply at that moment. A record is kept once found, while a definition is looked up on each
 * call.
 */
#include "FW2/Core/Level/Patrons/PatronIdentifier.h"

#include "Engine/Core/Errors.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

void PatronIdentifier::Describe(TypeBuilder<PatronIdentifier>& type) {
    type.Base<DataConfigWrapper<PatronConfig>>();
}

Ref<IPatronSaveData> PatronIdentifier::Data() const {
    if (!_data) {
        _data = FetchSaveData();
    }
    return _data;
}

// Goes through Data, so asking can also store the record for later reads. Only
// InvalidOperationError is taken as not owned; other errors pass on to the caller.
bool PatronIdentifier::IsOwned() const {
    try {
        return static_cast<bool>(Data());
    } catch (const InvalidOperationError&) {
        return false;
    }
}

Ref<IPatronSaveData> PatronIdentifier::FetchSaveData() const {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    if (!GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !playerData->Inventory()) {
        return nullptr;
    }
    // Stays null unless TryGetPatron fills it, so a patron the player lacks comes back as null.
    Ref<IPatronSaveData> record;
    playerData->Inventory()->TryGetPatron(PatronKey(), record);
    return record;
}

Ref<IPatronDefinitionBridge> PatronIdentifier::FetchDefinition() const {
    return FindPatronDefinition(PatronKey());
}

Ref<IPatronDefinitionBridge> FindPatronDefinition(std::string_view patronKey) {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const Ref<PatronCatalog> catalog = gameConfig && gameConfig->Content() ? gameConfig->Content()->Patrons() : nullptr;
    Ref<IPatronDefinitionBridge> definition;
    if (catalog) {
        catalog->TryGetPatron(patronKey, definition);
    }
    return definition;
}

} // namespace Quill::FW2
