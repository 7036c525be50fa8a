/*
 * Prepares the sample game for tests: it cuts the boot scene down to its services, starts levels,
 * and brings the player's save to points that a test would otherwise have to play up to. Apart
 * from the scene's JSON, everything here goes through the configuration and the save of the
 * running game, so `BootGame` has to come first. The helpers change the one save in play, and what
 * they change stays for the rest of the test. A missing piece of sample content is mostly reported
 * as a test failure at the place where it is looked up.
 */
#include "FW2/Support/GameTest.h"

#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Save/Triggers/ScheduledTriggerData.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

// Objects are merged member by member, and anything else is replaced whole, arrays included.
// `{"a": {"x": 1, "y": 2}}` with `{"a": {"x": 5}}` gives `{"a": {"x": 5, "y": 2}}`, while a list
// of one element put over a list of three leaves one.
Json WithOverrides(Json base, const Json& overrides) {
    if (!base.IsObject() || !overrides.IsObject()) {
        return overrides;
    }
    for (const Json::Member& member : overrides.Members()) {
        const Json* existing = base.Find(member.key);
        base.Set(member.key, existing ? WithOverrides(*existing, member.value) : member.value);
    }
    return base;
}

} // namespace

std::string GameBootSceneJson(const std::string& overrides) {
    const Json scene = Json::Parse(Files::ReadText(SourcePath("content/" + GameScene::Bootloader.Path() + ".json")));
    // The sequence is an array, so the merge puts these two steps in place of the scene's whole
    // list. That is what drops the scene's other steps.
    const Json servicesOnly = Json::Parse(R"({"/Controller": {"BootLoaderSceneController": {"initializationSequence": [
        {"name": "OnSubsystemsInitialized", "loaders": [":GameSubsystemLoader"]},
        {"name": "OnServicesInitialized", "loaders": [":GameServiceLoader"]}]}}})");
    // The caller's overrides go in last and so win over the shortened sequence as well.
    return WithOverrides(WithOverrides(scene, servicesOnly), Json::Parse(overrides)).Dump();
}

// Reads the configuration only, so unlike `ChapterSave` it makes no record in the save.
Ref<IChapterDefinition> FindSampleChapter(const std::string& chapterKey) {
    return GameTest::Config()->Content()->Seasons()->GetSeason(SampleSeasonKey)->Config()->GetChapter(chapterKey);
}

Handle<GameSceneInstance> LoadSampleLevel(const std::string& levelKey, const std::string& variantKey,
                                          const std::string& chapterKey) {
    // Called for its effect alone: the chapter's record has to exist before the scene is asked
    // for.
    GameTest::ChapterSave(chapterKey);
    const Ref<ISeasonDefinition> season = GameTest::Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
    const Ref<IChapterDefinition> chapter = FindSampleChapter(chapterKey);
    const Ref<ILevelDefinition> level = chapter->Config()->GetLevel(levelKey);
    const Ref<ILevelVariant> variant =
        level->Config()->GetVariant(Constants::LevelVariantType::VariantForKey(variantKey));
    const Ref<VenueGameplayOptions> options = New<VenueGameplayOptions>(season, chapter, level, variant);
    // The scene is still loading when this returns. A caller steps the game until the instance is
    // initialised, as `OpenSampleLevel` does.
    return GameSceneManager::Instance()
        ->LoadGameScene(GameScene::VenueGameplay, GameSceneLoadMode::Additive,
                        {{std::string(VenueGameplayOptions::ParamKey), AnyValue(options)}})
        ->Owner();
}

void PassTodaysLoginCalendar() {
    Ref<TriggerDefinition> definition;
    ASSERT_TRUE(GameTest::Config()->Triggers()->Triggers()->TryGetTrigger(std::string("daily_login"), definition));
    const Ref<IPlayerTriggersData> triggers = GameTest::Save()->Triggers();
    Ref<ITriggerData> record = triggers->GetTrigger("daily_login");
    if (!record) {
        ASSERT_TRUE(triggers->InitializeTrigger(definition, record));
    }
    // The refresh comes before the claim, so that the index marked as claimed is the one that
    // holds for today. Claiming first could mark the index of an earlier day.
    record->Refresh(definition, DateTime::UtcNow());
    // Claimed, since a day left unclaimed is offered again at the next start.
    const Ref<DailyLoginTriggerData> login = record.Cast<DailyLoginTriggerData>();
    login->SetLastClaimedDailyLoginRewardIndexSinceLastRefresh(login->CurrentDailyLoginRewardIndex());
}

void PassFirstSession() {
    const Ref<IPlayerOnboardingData> onboarding = GameTest::Save()->Onboarding();
    for (const char* tutorial : {"first_shift", "hub_welcome"}) {
        // The result is dropped, so a lesson that was completed before does not fail the test.
        onboarding->TryCompleteTutorial(tutorial);
    }
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
    GameSessionUtility::GetAndInitializeChapter(SampleSeasonKey, "c01", chapter, chapterData);
    ASSERT_TRUE(chapterData) << "The sample season has no first chapter.";
    // A story counts as seen once the save has a record of it, so making the record is enough and
    // `seen` itself is not used.
    for (const Ref<StorySceneDefinition>& story : chapter->Config()->Episodes()->StoryScenes()) {
        Ref<IChapterStoryData> seen;
        chapterData->InitializeStoryScene(story, seen);
    }
}

// The record is looked up by key after the attempt instead of being taken from `record`, so the
// answer is what the inventory holds, whatever the attempt returned. An unknown key fails the test
// and gives null. `ADD_FAILURE` is used because the `ASSERT` macros only work in functions that
// return nothing.
Ref<IWorkerSaveData> AcquireSampleWorker(const std::string& workerKey) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    Ref<WorkerDefinition> worker;
    if (!gameConfig->Content()->Workers()->TryGetDefinition(workerKey, worker)) {
        ADD_FAILURE() << "The sample content has no worker " << workerKey << ".";
        return nullptr;
    }
    Ref<IWorkerSaveData> record;
    playerData->Inventory()->TryAcquireWorker(gameConfig->Progression(), worker, &IAcquisitionChannel::Default, record);
    return playerData->Inventory()->GetWorker(workerKey);
}

} // namespace Quill::Testing
