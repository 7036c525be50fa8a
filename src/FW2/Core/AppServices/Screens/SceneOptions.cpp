/*
 * Registers the screens' options classes and describes which of their fields can be read from
 * content, and under what names. Most options are plain carriers that code fills through setters;
 * the overworld's can also start from a season key, which is turned into a season once the fields
 * are loaded. That lookup and the global tips both get the game config through
 * `GameSessionUtility` and read its content.
 */
#include "FW2/Core/AppServices/Screens/SceneOptions.h"

#include "FW2/Core/AppServices/GameData/GameDataService.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"

namespace Quill::FW2 {

// Options that extend a season, chapter or level base also name `ISceneOptions` here, not that
// direct base.
QUILL_REGISTER(AppleCloudSaveFailedSceneOptions, ISceneOptions);
QUILL_REGISTER(ChapterSelectSceneOptions, ISceneOptions);
QUILL_REGISTER(CharacterListSceneOptions, ISceneOptions);
QUILL_REGISTER(CloudSyncConflictSceneOptions, ISceneOptions);
QUILL_REGISTER(DailyLoginSceneOptions, ISceneOptions);
QUILL_REGISTER(DialogueSceneOptions, ISceneOptions);
QUILL_REGISTER(LevelListSceneOptions, ISceneOptions);
QUILL_REGISTER(MarketSceneOptions, ISceneOptions);
QUILL_REGISTER(OverworldSceneOptions, ISceneOptions);
QUILL_REGISTER(PartyHostSceneOptions, ISceneOptions);
QUILL_REGISTER(ProfileSceneOptions, ISceneOptions);
QUILL_REGISTER(SaveSlotSelectionSceneOptions, ISceneOptions);
QUILL_REGISTER(SettingsSceneOptions, ISceneOptions);
QUILL_REGISTER(ShopUpgradeUISceneOptions, ISceneOptions);
QUILL_REGISTER(SummonWorkerSceneOptions, ISceneOptions);
QUILL_REGISTER(TutorialSceneControllerOptions, ISceneOptions);
QUILL_REGISTER(VenueGameplayOptions, ISceneOptions);
QUILL_REGISTER(VenueProgressSceneOptions, ISceneOptions);
QUILL_REGISTER(VenueQuestSceneOptions, ISceneOptions);

void DailyLoginSceneOptions::Describe(TypeBuilder<DailyLoginSceneOptions>& type) {
    type.Field<&DailyLoginSceneOptions::_camera>("camera");
}

void MarketSceneOptions::Describe(TypeBuilder<MarketSceneOptions>& type) {
    type.Field<&MarketSceneOptions::_focusedSection>("focusedSection");
}

void OverworldSceneOptions::Describe(TypeBuilder<OverworldSceneOptions>& type) {
    // Only the key is described, not the season itself. The hook has to run after loading because
    // `FindSeason` reads `_seasonKey`.
    type.Field<&OverworldSceneOptions::_seasonKey>("seasonKey").AfterLoad<&OverworldSceneOptions::FindSeason>();
}

void OverworldSceneOptions::FindSeason() {
    // Options made in code carry their season already; a key that names no season leaves none.
    const Ref<GameDataController> gameData = GameDataController::GetInstance();
    // A season already set wins over the key. `gameData` is tested before its config is asked for,
    // and without either the season stays empty, since loading is the only thing that triggers
    // this lookup.
    if (_seasonKey.empty() || Season() || !gameData || !gameData->GameConfig()) {
        return;
    }
    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    SetSeason(gameConfig->Content()->Seasons()->GetSeason(_seasonKey));
}

std::vector<Ref<ITipDefinition>> OverworldSceneOptions::GetValidGameTips() const {
    return GetGlobalTips();
}

void SettingsSceneOptions::Describe(TypeBuilder<SettingsSceneOptions>& type) {
    // The tabs are flags: `Game` (1) and `System` (2) combine to `All` (3).
    type.Field<&SettingsSceneOptions::_tabs>("tabs")
        .Field<&SettingsSceneOptions::_source>("source")
        .Field<&SettingsSceneOptions::_dismissOnClose>("dismissOnClose");
}

void ShopUpgradeUISceneOptions::Describe(TypeBuilder<ShopUpgradeUISceneOptions>& type) {
    // The season and chapter held by the base classes are not described here; code passes them to
    // the constructor or the setters.
    type.Field<&ShopUpgradeUISceneOptions::_bypassUnlockRequirements>("bypassUnlockRequirements");
}

void TutorialSceneControllerOptions::Describe(TypeBuilder<TutorialSceneControllerOptions>& type) {
    // The quoted names are the ones given to the builder, and the first differs from its member's
    // name. `_lessonScreen` is left out, so it comes only from `SetLessonScreen`.
    type.Field<&TutorialSceneControllerOptions::_tutorialSequence>("tutorialSequenceDefinition")
        .Field<&TutorialSceneControllerOptions::_isContextualTutorial>("isContextualTutorial")
        .Field<&TutorialSceneControllerOptions::_isGameplayTutorial>("isGameplayTutorial")
        .Field<&TutorialSceneControllerOptions::_saveOnSequenceEnd>("saveOnSequenceEnd");
}

std::vector<Ref<ITipDefinition>> GetGlobalTips() {
    Ref<IGameConfig> gameConfig;
    // Must leave a config with content in `gameConfig`, which is dereferenced straight away; only
    // the tip catalogue may be absent, and that gives an empty list.
    GameSessionUtility::GetAndInitialize(gameConfig);
    const Ref<ITipCatalog> tips = gameConfig->Content()->GlobalTips();
    return tips ? tips->Definitions() : std::vector<Ref<ITipDefinition>>();
}

} // namespace Quill::FW2
