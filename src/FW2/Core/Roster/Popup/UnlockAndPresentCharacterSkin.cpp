/*
 * Grants one configured skin to a patron or worker, then loads the character sequence that
 * presents it. UnlockSkin looks the character key up among the patrons first and the workers
 * second, checks the skin and the player's record, and fills the options with the matching unlock
 * sequence. Once LoadScene invokes its callback, the skin key is published to listeners as a
 * purchase.
 */
#include "FW2/Core/Roster/Popup/UnlockAndPresentCharacterSkin.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Roster/LevelUps/CharacterSequenceSceneController.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(UnlockAndPresentCharacterSkin, BaseBehaviour);

void UnlockAndPresentCharacterSkin::Describe(TypeBuilder<UnlockAndPresentCharacterSkin>& type) {
    // The quoted names are independent of the C++ names, so a member can be renamed while its
    // string stays the same.
    type.Field<&UnlockAndPresentCharacterSkin::_characterKey>("characterKey")
        .Field<&UnlockAndPresentCharacterSkin::_skinKey>("skinKey")
        .Method<&UnlockAndPresentCharacterSkin::UnlockSkin>("UnlockSkin");
}

void UnlockAndPresentCharacterSkin::UnlockSkin() {
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    // Without a running session's config and save there is nothing to grant to, so the call ends
    // quietly.
    if (!config || !save) {
        return;
    }
    const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
    Ref<FW2::PatronDefinition> patron;
    Ref<IWorkerDefinition> worker;
    // A key found among the patrons never reaches the worker branch, even when a check inside
    // fails.
    if (config->Content()->Patrons()->TryGetDefinition(_characterKey, patron)) {
        const Ref<PatronConfig> patronConfig = patron->Config().As<PatronConfig>();
        Ref<IPatronSaveData> record;
        Ref<PatronSkinData> granted;
        // The skin is checked against the config before the inventory is asked, and both must
        // succeed before the record is changed or a scene loaded.
        if (!patronConfig || !patronConfig->HasSkin(_skinKey) ||
            !save->Inventory()->TryGetPatron(_characterKey, record)) {
            return;
        }
        // The sequence below is set up whatever this call returns; neither its result nor granted
        // is read.
        record->TryAcquireSkin(_skinKey, &IAcquisitionChannel::Default, granted);
        options->SetPatronSkinUnlocks({PatronSkinUnlockSequence{.patron = patron, .skinKey = _skinKey}});
    } else if (config->Content()->Workers()->TryGetDefinition(_characterKey, worker)) {
        const Ref<WorkerConfig> workerConfig = worker->Config().As<WorkerConfig>();
        Ref<IWorkerSaveData> record;
        Ref<WorkerSkinData> granted;
        if (!workerConfig || !workerConfig->HasSkin(_skinKey) ||
            !save->Inventory()->TryGetWorker(_characterKey, record)) {
            return;
        }
        record->TryAcquireSkin(_skinKey, &IAcquisitionChannel::Default, granted);
        options->SetWorkerSkinUnlocks({WorkerSkinUnlockSequence{.worker = worker, .skinKey = _skinKey}});
    } else {
        // The key names neither a patron nor a worker, so no scene is loaded.
        return;
    }
    // The callback captures this copy instead of the behaviour, so it does not depend on this
    // object still existing when it runs.
    const std::string skinKey = _skinKey;
    CharacterSequenceSceneController::LoadScene(options, [skinKey] {
        OnCharacterSkinPurchasedData purchased;
        purchased.skinKey = skinKey;
        PatronWorkerUIEventBroadcaster::Publish(purchased);
    });
}

} // namespace Quill::FW2
