/*
 * Decides, once the hub scene is ready, which step of a forced sequence of lessons and levels the
 * player has to take next, and raises the event that loads it. `OnSceneLoaded` first rules out the
 * situations in which nothing is to be forced, then looks for a gap in the completed steps, then
 * walks the sequence until one step starts something. A gap is mended by staging that step's save
 * data after the next save and scanning again. A story due after a level holds back the following
 * hub lesson, which then waits for `LoadDeferredTutorial`. When no step is left, the object
 * deactivates itself.
 */
#include "FW2/Core/Onboarding/Tutorial/TutorialInterruptHandler.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/SaveDataPatcher.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneController.h"
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Config/LevelDefinitionPath.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialLoading.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataPreset.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialInterruptHandler, BaseBehaviour);

namespace {

/// The stars of the path's level in the chapter's save data; nothing when it was never played.
std::optional<int> StarsOf(const Ref<IChapterSaveData>& chapterData, const Ref<LevelDefinitionPath>& path) {
    const Ref<LevelDefinition> level = path ? path->Level() : nullptr;
    Ref<IChapterStandardLevelData> levelData;
    if (!chapterData || !level || !chapterData->TryGetLevel(level->Key(), levelData)) {
        return std::nullopt;
    }
    return levelData->TotalStars();
}

// Asks for at least one star: a level without save data and one with 0 stars both give false, 1
// star gives true.
bool IsPlayed(const Ref<IChapterSaveData>& chapterData, const Ref<LevelDefinitionPath>& path) {
    return StarsOf(chapterData, path).value_or(0) > 0;
}

/// Whether the game in hand only stands in for a save that the system would not read now. It is no new game of the
/// player's, whose saved game is still there, so nothing tells the story of one.
bool StandsInForAnUnreadSave() {
    Ref<PlayerDataController> players;
    return PlayerDataController::TryGetInstance(players) && players->IsActiveSaveStandIn();
}

Ref<ILevelConfig> LevelConfigOf(const TutorialScenePair& step) {
    const Ref<LevelDefinition> level = step.Level ? step.Level->Level() : nullptr;
    return level ? level->Config() : nullptr;
}

} // namespace

void TutorialScenePair::Describe(TypeBuilder<TutorialScenePair>& type) {
    type.Field<&TutorialScenePair::useTutorialKey>("useTutorialKey")
        .Field<&TutorialScenePair::TutorialKey>("tutorialKey")
        .Field<&TutorialScenePair::Tutorial>("tutorial")
        .Field<&TutorialScenePair::IsGameplayTutorial>("isGameplayTutorial")
        .Field<&TutorialScenePair::Level>("level")
        .Field<&TutorialScenePair::_dataHandlingMode>("dataHandlingMode")
        .Field<&TutorialScenePair::DataSnapshot>("dataSnapshot");
}

// The key comes either from the step's own field or from the tutorial's config. Without a tutorial
// or config it is empty.
std::string TutorialScenePair::GetTutorialKey() const {
    if (useTutorialKey) {
        return TutorialKey;
    }
    return Tutorial && Tutorial->Config() ? Tutorial->Config()->Key() : std::string();
}

// Hands copies of the two fields to a static coroutine, which therefore does not depend on this
// step while it is suspended.
Task<> TutorialScenePair::StagePlayerDataForFTUEAsync() const {
    return StageSnapshot(_dataHandlingMode, DataSnapshot);
}

Task<> TutorialScenePair::StageSnapshot(DataHandlingMode mode, Handle<PlayerSaveDataPresetAsset> snapshot) {
    // In this mode the player's data stays as it is, and the task ends without an overwrite.
    if (mode == DataHandlingMode::Append) {
        co_return;
    }
    const Ref<IPlayerSaveData> before = GameSessionUtility::GetPlayerSaveData();
    // Copied out before the overwrite, which replaces the whole save with the snapshot. The
    // player's chosen name is then written into the new profile and so survives the staging.
    const std::string nickname = before ? before->Profile()->Nickname() : std::string();
    const Ref<PlayerDataController> controller = PlayerDataController::GetInstance();
    const Ref<IPlayerSaveData> replaced = co_await controller->OverwritePlayerSaveData(snapshot, false);
    if (replaced) {
        replaced->Profile()->SetNickname(nickname);
    }
}

void TutorialInterruptHandler::Describe(TypeBuilder<TutorialInterruptHandler>& type) {
    type.Field<&TutorialInterruptHandler::_forcedTutorialSequence>("forcedTutorialSequence")
        .Field<&TutorialInterruptHandler::_disableIfLevelWithThisKeyIsComplete>("disableIfLevelWithThisKeyIsComplete")
        .Field<&TutorialInterruptHandler::_ftueSeason>("ftueSeason")
        .Field<&TutorialInterruptHandler::_ftueChapter>("ftueChapter")
        .Field<&TutorialInterruptHandler::_saveDataPatcher>("saveDataPatcher")
        .Field<&TutorialInterruptHandler::_loadVenueHubTutorialEvent>("loadVenueHubTutorialEvent")
        .Field<&TutorialInterruptHandler::_loadGameplayTutorialEvent>("loadGameplayTutorialEvent")
        .Field<&TutorialInterruptHandler::_loadVenueHubStoryEvent>("loadVenueHubStoryEvent")
        .Method<&TutorialInterruptHandler::LoadDeferredTutorial>("LoadDeferredTutorial");
}

TutorialInterruptHandler::TutorialInterruptHandler() = default;
TutorialInterruptHandler::~TutorialInterruptHandler() = default;

// Marks the tutorial state inactive, then listens for lessons before waiting for the scene
// controller. Any lesson signal, whatever its kind, deactivates the object, since a lesson is then
// running and nothing more need be forced.
void TutorialInterruptHandler::OnFirstFrame() {
    TutorialActiveState::Toggle(false, "");
    _tutorialEventDisposable = GameSessionEventBroadcaster::Subscribe<Ref<ITutorialEventData>>(
        this, [this](const Ref<ITutorialEventData>& /*record*/) { Deactivate(); });
    _onInitialized = TutorialLoading::WhenInitialized(
        *this, TutorialLoading::SceneControllerOf(*this),
        [this](const Handle<GameSceneController>& initialized) { OnInitialized(initialized); });
}

// Also reached through `Deactivate`, so a handler that has done its work stops listening for
// lessons and for the scene.
void TutorialInterruptHandler::OnDisable() {
    _tutorialEventDisposable.Dispose();
    _onInitialized.Dispose();
}

void TutorialInterruptHandler::Deactivate() {
    GetObject()->SetActive(false);
}

void TutorialInterruptHandler::OnInitialized(const Handle<GameSceneController>& controller) {
    // Only the hub scene starts the scan; with another scene's controller nothing happens.
    if (const auto hub = controller.As<VenueHubSceneController>()) {
        OnSceneLoaded(hub->GetOptions(), false);
    }
}

// The field is emptied before the call, so a second call launches nothing, and a launch that
// stores a new deferral isn't wiped afterwards.
void TutorialInterruptHandler::LoadDeferredTutorial() {
    if (Action<> deferred = std::exchange(_deferredVenueHubTutorial, {})) {
        deferred();
    }
}

// Each lookup feeds the next, from season to chapter to level, and a failure at one of them means
// that the session has not ended. The level needs at least 1 star; 0 stars is not enough.
bool TutorialInterruptHandler::HasEndedFirstSession(const Ref<IPlayerSaveData>& playerData) const {
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    Ref<IChapterStandardLevelData> level;
    return playerData->Progress()->TryGetSeason(_ftueSeason, season) && season->TryGetChapter(_ftueChapter, chapter) &&
           chapter->TryGetLevel(_disableIfLevelWithThisKeyIsComplete, level) && level->TotalStars() >= 1;
}

// Runs once the hub is ready and again from `StageAndScanAgain`, which passes true so that the
// second scan walks the sequence instead of waiting for another save.
void TutorialInterruptHandler::OnSceneLoaded(const Ref<VenueHubSceneOptions>& options,
                                             bool bypassMissingTutorialCheck) {
    if (options && options->LoadLevel()) {
        Deactivate();
        return;
    }
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    // The order matters: the player data is tested only after the call that fills it, and a
    // failure skips the remaining lookups. Without a config, a save of the player's own, a season
    // and a chapter, there is nothing to judge the steps by.
    if (!GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !playerData || StandsInForAnUnreadSave() ||
        !GameSessionUtility::GetLastVisitedSeasonDefinition(season) ||
        !GameSessionUtility::GetLastVisitedChapterDefinition(chapter)) {
        Deactivate();
        return;
    }
    const Ref<IPlayerOnboardingData> onboarding = playerData->Onboarding();
    // Also true for an empty sequence, which so ends here.
    if (AreAllCompleted(*onboarding)) {
        Deactivate();
        return;
    }
    Ref<IChapterSaveData> chapterData;
    // The chapter's data may be missing. The helpers accept null and then treat its levels as not
    // played.
    GameSessionUtility::GetLastVisitedChapterData(chapterData);
    if (HasEndedFirstSession(playerData)) {
        if (_saveDataPatcher) {
            _saveDataPatcher->AppendDataPresetToActivePlayerData(WhileAlive(this, [this] { Deactivate(); }));
        }
        return;
    }
    if (!bypassMissingTutorialCheck) {
        // Looked for before the walk, because the walk would simply start the first open step on
        // top of data that already belongs to a later one.
        if (const std::optional<std::size_t> missing = FindMissingStep(onboarding, chapterData)) {
            WaitToStage(*missing, options);
            return;
        }
    }
    // A step returns true when it is settled and the next may be looked at, false when it has
    // started or deferred something. Only a walk that gets through every step reaches the
    // deactivation below.
    for (std::size_t index = 0; index < _forcedTutorialSequence.size(); ++index) {
        if (!WalkStep(index, onboarding, chapterData, season, chapter)) {
            return;
        }
    }
    Deactivate();
}

bool TutorialInterruptHandler::AreAllCompleted(const IPlayerOnboardingData& onboarding) const {
    return std::ranges::all_of(_forcedTutorialSequence, [&onboarding](const TutorialScenePair& step) {
        return onboarding.IsTutorialCompleted(step.GetTutorialKey());
    });
}

// Goes from the last step to the first and returns the earliest open step that lies before a
// completed one. With four hub lessons of which 1 and 3 are completed, step 3 sets the mark, 2 is
// noted, 1 is passed over and 0 replaces 2, so the result is 0. If only 0 and 1 are completed
// there is no gap and no result.
std::optional<std::size_t> TutorialInterruptHandler::FindMissingStep(const Ref<IPlayerOnboardingData>& onboarding,
                                                                     const Ref<IChapterSaveData>& chapterData) const {
    std::optional<std::size_t> missing;
    bool laterStepDone = false;
    for (std::size_t index = _forcedTutorialSequence.size(); index-- > 0;) {
        const TutorialScenePair& step = _forcedTutorialSequence[index];
        const bool completed = onboarding->IsTutorialCompleted(step.GetTutorialKey());
        if (laterStepDone) {
            if (!completed) {
                missing = index;
            }
            continue;
        }
        if (completed) {
            // A level counts as done past its step only when it was played without a star.
            laterStepDone = !step.IsGameplayTutorial || StarsOf(chapterData, step.Level) == 0;
        }
    }
    return missing;
}

// Staging replaces the save data, so it is held until the controller reports a save as done.
void TutorialInterruptHandler::WaitToStage(std::size_t missing, Ref<VenueHubSceneOptions> options) {
    const Ref<PlayerDataController> controller = PlayerDataController::GetInstance();
    if (!controller) {
        return;
    }
    _saveDisposable = controller->OnPlayerDataSavedAsObservable().Subscribe(
        this, [this, missing, options] { StageAndScanAgain(missing, options); });
}

// The options come by value because the coroutine outlives the callback that starts it.
Task<> TutorialInterruptHandler::StageAndScanAgain(std::size_t missing, Ref<VenueHubSceneOptions> options) {
    // A failure here leaves the subscription, and so the next save tries again.
    co_await _forcedTutorialSequence[missing].StagePlayerDataForFTUEAsync();
    if (!IsAlive()) {
        co_return;
    }
    // Ended before the scan, so that later saves do not stage the same snapshot over the progress
    // made since.
    _saveDisposable.Dispose();
    OnSceneLoaded(options, true);
}

// Settles or starts one step. The branches build on each other: past the first one, a gameplay
// step is known to have at least 1 star.
bool TutorialInterruptHandler::WalkStep(std::size_t index, const Ref<IPlayerOnboardingData>& onboarding,
                                        const Ref<IChapterSaveData>& chapterData, const Ref<ISeasonDefinition>& season,
                                        const Ref<IChapterDefinition>& chapter) {
    const TutorialScenePair& step = _forcedTutorialSequence[index];
    const Ref<ILevelConfig> levelConfig = LevelConfigOf(step);
    // An unplayed level is loaded even if its lesson is recorded as completed, since stars and not
    // the record decide here. The story scene before it may be null.
    if (step.IsGameplayTutorial && !IsPlayed(chapterData, step.Level)) {
        const Ref<DialogueSceneOptions> story = New<DialogueSceneOptions>(
            season, chapter, step.Level ? step.Level->Level() : nullptr, step.Level ? step.Level->Variant() : nullptr);
        story->SetStorySceneDefinition(levelConfig ? levelConfig->PreGameplayStoryScene() : nullptr);
        _loadGameplayTutorialEvent.Raise(story);
        Deactivate();
        return false;
    }
    // A finished level may still owe its closing story. The walk goes on after raising it, so that
    // the next hub lesson can be found and deferred.
    if (onboarding->IsTutorialCompleted(step.GetTutorialKey())) {
        if (step.IsGameplayTutorial) {
            LoadStoryAfterLevel(levelConfig, chapterData, season, chapter);
        }
        return true;
    }
    // Played but not recorded: the record is brought in line with the stars, and the walk goes on.
    if (step.IsGameplayTutorial) {
        onboarding->TryCompleteTutorial(step.GetTutorialKey());
        return true;
    }
    // A hub lesson directly before a level that already has stars has been overtaken. If step 2 is
    // open and the level of step 3 has 1 star, step 2 is recorded as completed without being
    // shown. The size test guards the last step.
    const bool nextIsPlayedLevel = index + 1 < _forcedTutorialSequence.size() &&
                                   _forcedTutorialSequence[index + 1].IsGameplayTutorial &&
                                   IsPlayed(chapterData, _forcedTutorialSequence[index + 1].Level);
    if (nextIsPlayedLevel) {
        onboarding->TryCompleteTutorial(step.GetTutorialKey());
        return true;
    }
    if (_saveDataPatcher) {
        // Set before the launch, which has the patcher append its preset. For a deferred lesson
        // the preset is thus in place well before it is used.
        _saveDataPatcher->SetDataPreset(step.DataSnapshot);
    }
    // Reads and clears the mark in one go, so a story holds back only one lesson. The index is
    // captured, and the step is looked up when the lesson finally starts.
    if (std::exchange(_deferNext, false)) {
        _deferredVenueHubTutorial =
            WhileAlive(this, [this, index] { LaunchHubTutorial(_forcedTutorialSequence[index]); });
        return false;
    }
    LaunchHubTutorial(step);
    return false;
}

void TutorialInterruptHandler::LoadStoryAfterLevel(const Ref<ILevelConfig>& levelConfig,
                                                   const Ref<IChapterSaveData>& chapterData,
                                                   const Ref<ISeasonDefinition>& season,
                                                   const Ref<IChapterDefinition>& chapter) {
    // No story is raised when the level has none, or when the chapter's data already has an entry
    // for the scene, which keeps it from playing on each return to the hub.
    if (!levelConfig || !levelConfig->HasPostGameplayStory() || !chapterData ||
        chapterData->GetStoryScene(levelConfig->PostGameplayStoryScene()->Key())) {
        return;
    }
    const Ref<DialogueSceneOptions> story = New<DialogueSceneOptions>(season, chapter);
    story->SetStorySceneDefinition(levelConfig->PostGameplayStoryScene());
    _loadVenueHubStoryEvent.Raise(story);
    _deferNext = true;
}

// The definition is captured by itself, so the raise does not depend on the step reference. With a
// patcher, the raise is handed over as its callback, so that the lesson follows the data; without
// one it happens at once.
void TutorialInterruptHandler::LaunchHubTutorial(const TutorialScenePair& step) {
    const Ref<TutorialSequenceDefinition> tutorial = step.Tutorial;
    auto raise = WhileAlive(this, [this, tutorial] { _loadVenueHubTutorialEvent.Raise(tutorial); });
    if (!_saveDataPatcher) {
        raise();
        return;
    }
    _saveDataPatcher->AppendDataPresetToActivePlayerData(raise);
}

} // namespace Quill::FW2
