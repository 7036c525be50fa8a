/*
 * Decides whether a story plays before or after a level, and raises the event that either opens
 * the dialogue or lets the game go on. Scene loads and level choices set `_dialogueOptions`; the
 * unload handlers then look for a story in the chapter's catalogue and check whether it is already
 * saved. `OnDialogDismissed` saves the story just played and picks the event to resume with. It
 * relies on `_storySceneDefinition`, `_gameplayLevelWon` and the stored unload events still being
 * as they were when the dialogue opened. A tutorial interrupt uses the same dismissal, steered by
 * its own flag.
 */
#include "FW2/Core/Onboarding/Dialogue/DialogueSceneLoader.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Hub/LevelList/LevelListRoad.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(DialogueSceneLoader, GameSceneLoaderWithOptionsOf<DialogueSceneController, DialogueSceneOptions>);

namespace {

/// Stories play around a level only for the variants that earn its first star.
bool IsFirstStarVariant(const Ref<ILevelVariant>& variant) {
    if (!variant) {
        return false;
    }
    const Constants::LevelVariantType type = Constants::LevelVariantType::VariantForKey(variant->Key());
    return type == Constants::LevelVariantType::Star1 || type == Constants::LevelVariantType::HardStar1;
}

Ref<ILevelConfig> LevelConfigOf(const Ref<ILevelDefinition>& level) {
    return level ? level->Config() : nullptr;
}

// A null story is allowed: the options then still carry the season, chapter and level.
Ref<DialogueSceneOptions> StoryOptions(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter,
                                       const Ref<ILevelDefinition>& level, const Ref<ILevelVariant>& variant,
                                       const Ref<IStorySceneDefinition>& story) {
    const Ref<DialogueSceneOptions> options = New<DialogueSceneOptions>(season, chapter, level, variant);
    options->SetStorySceneDefinition(story);
    return options;
}

/// The level's story before play, for the level that a list or the hub names.
template <class TLevel>
Ref<DialogueSceneOptions> PreGameplayOptions(const TLevel& level) {
    // Serves list data, selection events and hub options alike, as each has the same four
    // accessors. A level without a config gives options without a story.
    const Ref<ILevelConfig> config = LevelConfigOf(level.Level());
    return StoryOptions(level.Season(), level.Chapter(), level.Level(), level.LevelVariant(),
                        config ? config->PreGameplayStoryScene() : nullptr);
}

// Counted in real time. `OnPlayFromOverworld` waits twice, so with no story to show it resumes
// after about 0.4 seconds.
constexpr float ResumeDelaySeconds = 0.2f;

using HubLoaded = void (DialogueSceneLoader::*)(const Ref<VenueHubSceneOptions>&);
using LevelListLoaded = void (DialogueSceneLoader::*)(const LevelListSceneEventData&);
using GameplayLoaded = void (DialogueSceneLoader::*)(const DialogueSceneLoader::VenueGameplaySceneEventData&);
using LevelDataSelected = void (DialogueSceneLoader::*)(const LevelListLevelData&);

} // namespace

// `OnSceneLoaded` is registered three times and `OnSceneUnloaded` twice, so the aliases above pick
// each overload by its parameter.
void DialogueSceneLoader::Describe(TypeBuilder<DialogueSceneLoader>& type) {
    type.Field<&DialogueSceneLoader::_onResumePreGameplay>("onResumePreGameplay")
        .Field<&DialogueSceneLoader::_onLoadPreGameDialogue>("onLoadPreGameDialogue")
        .Field<&DialogueSceneLoader::_onResumePostGameplay>("onResumePostGameplay")
        .Field<&DialogueSceneLoader::_onLoadPostGameDialogue>("onLoadPostGameDialogue")
        .Field<&DialogueSceneLoader::_onSetPlayLevel>("onSetPlayLevel")
        .Field<&DialogueSceneLoader::_onPlayFromOverworld>("onPlayFromOverworld")
        .Field<&DialogueSceneLoader::_onResumePreGameplayFromOverworld>("onResumePreGameplayFromOverworld")
        .Field<&DialogueSceneLoader::_onResumePostGameplayFromOverworld>("onResumePostGameplayFromOverworld")
        .Field<&DialogueSceneLoader::_onLoadGameplayAfterTutorialInterrupt>("onLoadGameplayAfterTutorialInterrupt")
        .Field<&DialogueSceneLoader::_onLoadVenueHubAfterTutorialInterrupt>("onLoadVenueHubAfterTutorialInterrupt")
        .Method<static_cast<HubLoaded>(&DialogueSceneLoader::OnSceneLoaded)>("OnSceneLoaded")
        .Method<static_cast<LevelListLoaded>(&DialogueSceneLoader::OnSceneLoaded)>("OnSceneLoaded")
        .Method<static_cast<LevelListLoaded>(&DialogueSceneLoader::OnSceneUnloaded)>("OnSceneUnloaded")
        .Method<static_cast<GameplayLoaded>(&DialogueSceneLoader::OnSceneLoaded)>("OnSceneLoaded")
        .Method<static_cast<GameplayLoaded>(&DialogueSceneLoader::OnSceneUnloaded)>("OnSceneUnloaded")
        .Method<static_cast<LevelDataSelected>(&DialogueSceneLoader::SetSelectedLevel)>("SetSelectedLevel")
        .Method<&DialogueSceneLoader::OnDialogDismissed>("OnDialogDismissed")
        .Method<&DialogueSceneLoader::LoadViaTutorialInterruptHandler>("LoadViaTutorialInterruptHandler")
        .Method<&DialogueSceneLoader::DisposeLevelListListeners>("DisposeLevelListListeners")
        .Method<&DialogueSceneLoader::DisposeGameplayListeners>("DisposeGameplayListeners");
}

DialogueSceneLoader::DialogueSceneLoader() = default;
DialogueSceneLoader::~DialogueSceneLoader() = default;

// A host that is neither the hub nor gameplay leaves the options as they are.
void DialogueSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto hub = host.As<VenueHubSceneController>()) {
        OnSceneLoaded(hub->GetOptions());
        return;
    }
    if (const auto gameplay = host.As<VenueGameplaySceneController>()) {
        OnSceneLoaded(gameplay->GetOptions());
    }
}

// Keeps the loader's own reference and the base's options on the same object. The story checks
// here read `_dialogueOptions`, so calling `SetOptions` alone would leave them on the previous
// level.
void DialogueSceneLoader::SetDialogueOptions(const Ref<DialogueSceneOptions>& options) {
    _dialogueOptions = options;
    SetOptions(options);
}

void DialogueSceneLoader::OnSceneLoaded(const Ref<VenueHubSceneOptions>& options) {
    // While an interrupting story is under way, its options must not be replaced by those of the
    // hub.
    if (_loadedViaTutorialInterruptHandler || !options) {
        return;
    }
    if (options->LoadLevel()) {
        StartRoutine(OnPlayFromOverworld(options));
    }
    // Options already set are kept, so a hub that loads again does not lose the chosen level. New
    // ones hold only a season and a chapter.
    if (!_dialogueOptions) {
        _dialogueOptions = New<DialogueSceneOptions>(options->Season(), options->Chapter());
    }
    SetOptions(_dialogueOptions);
}

void DialogueSceneLoader::OnSceneLoaded(const Ref<VenueGameplayOptions>& options) {
    // Cleared before the null test, so reaching gameplay ends the interrupt even when no options
    // come with it.
    _loadedViaTutorialInterruptHandler = false;
    if (!options) {
        return;
    }
    const Ref<ILevelConfig> config = LevelConfigOf(options->Level());
    // The variant is null here, so `InitializeAndSaveStory` saves nothing from these options
    // outside a tutorial interrupt. A completed level with a story after play replaces them with
    // options that name the variant.
    SetDialogueOptions(StoryOptions(options->Season(), options->Chapter(), options->Level(), nullptr,
                                    config ? config->PreGameplayStoryScene() : nullptr));
}

void DialogueSceneLoader::SetSelectedLevel(const LevelListLevelData& level) {
    SetDialogueOptions(PreGameplayOptions(level));
}

void DialogueSceneLoader::SetSelectedLevel(const OnLevelSelectedEvent& level) {
    SetDialogueOptions(PreGameplayOptions(level));
}

void DialogueSceneLoader::OnLevelSelected(const Ref<OnLevelSelectedEvent>& level) {
    SetSelectedLevel(*level);
    // A win from the level before must not make the next dismissal look like one after gameplay.
    _gameplayLevelWon = false;
}

// Returns whether the list left a level to play. The routine waits before it raises its event, so
// the options are in place by the time listeners hear it.
bool DialogueSceneLoader::SetPlayLevel() {
    if (!_levelEventData) {
        return false;
    }
    StartRoutine(OnPlayLevel());
    SetDialogueOptions(PreGameplayOptions(*_levelEventData));
    return true;
}

Routine DialogueSceneLoader::OnPlayLevel() {
    co_await WaitRealSeconds(ResumeDelaySeconds);
    _onSetPlayLevel.Raise();
}

void DialogueSceneLoader::SetPostGameplayOptions(const OnLevelCompletedEventData& completed) {
    // Recorded before the story test, so a level without a story after play still counts as won.
    _gameplayLevelWon = true;
    const Ref<ILevelConfig> config = completed.LevelConfig();
    if (!config || !config->HasPostGameplayStory()) {
        return;
    }
    // The season is carried over from the options of the level just played; without it, no
    // catalogue or save data can be found.
    const Ref<ISeasonDefinition> season = _dialogueOptions ? _dialogueOptions->Season() : nullptr;
    SetDialogueOptions(StoryOptions(season, completed.chapterDefinition, completed.levelDefinition,
                                    completed.levelVariant, config->PostGameplayStoryScene()));
}

// True means that the player's save already holds the story. False also covers missing options, a
// missing chapter save and a null story, so callers that need to tell these apart must look at
// `_chapterSaveData` and the story afterwards. Each call refreshes both save data members.
bool DialogueSceneLoader::CheckStorySaveData(const Ref<IStorySceneDefinition>& story) {
    _storySaveData = nullptr;
    if (!_dialogueOptions || !_dialogueOptions->Season() || !_dialogueOptions->Chapter()) {
        _chapterSaveData = nullptr;
        return false;
    }
    _chapterSaveData = GameSessionUtility::GetAndInitializeSeasonAndChapter(_dialogueOptions->Season()->Key(),
                                                                            _dialogueOptions->Chapter()->Key())
                           .chapterData;
    if (!_chapterSaveData || !story) {
        return false;
    }
    return _chapterSaveData->TryGetStoryScene(story->Key(), _storySaveData);
}

void DialogueSceneLoader::ComputeStoryCatalog() {
    // Cleared first, so a failed lookup leaves no catalogue rather than that of another chapter.
    _storyCatalog = nullptr;
    Ref<IGameConfig> gameConfig;
    if (!_dialogueOptions || !_dialogueOptions->Season() || !_dialogueOptions->Chapter() ||
        !GameSessionUtility::GetAndInitialize(gameConfig)) {
        return;
    }
    Ref<SeasonDefinition> season;
    Ref<ChapterDefinition> chapter;
    if (gameConfig->Content()->Seasons()->TryGetSeason(_dialogueOptions->Season()->Key(), season) &&
        season->Config()->TryGetChapter(_dialogueOptions->Chapter()->Key(), chapter)) {
        _storyCatalog = chapter->Config()->Episodes();
    }
}

void DialogueSceneLoader::OnSceneLoaded(const LevelListSceneEventData& levelList) {
    // `_levelEventData` is handed over here with the two subscriptions; `SetPlayLevel` later tests
    // it to see whether a level was chosen.
    LevelListRoad::ListenToLevelList(*this, levelList, _levelEventData, _onLevelSelected, _onPlayLevel);
}

void DialogueSceneLoader::OnSceneUnloaded(const LevelListSceneEventData& levelList) {
    // Kept for `OnDialogDismissed`, which takes its presence to mean that the player came from a
    // level list.
    _storedLevelListUnloadEvent = levelList;
    _gameplayLevelWon = false;
    DisposeLevelListListeners();
    // With no level to play, nothing is raised. Otherwise the options now name the chosen level,
    // which `ComputeStoryCatalog` below depends on.
    if (!SetPlayLevel()) {
        return;
    }
    const bool isOverworld = LevelListRoad::SceneOfLoader(*this) == GameScene::Overworld;
    // For a level of another chapter, or when the host is the overworld, the hub is reloaded with
    // the level and no story is looked up here.
    if (!LevelListRoad::IsInChapterOfList(*_levelEventData, LevelListRoad::OptionsOf(levelList)) || isOverworld) {
        LevelListRoad::ReloadHubWithLevel(GameScene::VenueHub, *_levelEventData);
        return;
    }
    ComputeStoryCatalog();
    const Ref<ILevelConfig> config = LevelConfigOf(_levelEventData->Level());
    // The variant and config are tested first, so `_storySceneDefinition` is passed to be filled
    // only for a level that may show a story.
    const bool hasStory = IsFirstStarVariant(_levelEventData->LevelVariant()) && config &&
                          config->TryGetPreGameplayStory(_storyCatalog, _storySceneDefinition);
    // For a first star variant whose story is not saved, `hasStory` is true and the check false,
    // so the dialogue loads. Once the story is saved, the same level goes straight to the resume
    // event.
    if (hasStory && !CheckStorySaveData(_storySceneDefinition)) {
        _onLoadPreGameDialogue.Raise();
        return;
    }
    _onResumePreGameplay.Raise(_dialogueOptions);
}

// Takes the reference by value because the options are read again after the first wait. The order
// matters: the catalogue is computed from the options set in the first step.
Routine DialogueSceneLoader::OnPlayFromOverworld(Ref<VenueHubSceneOptions> options) {
    SetDialogueOptions(PreGameplayOptions(*options));
    _onPlayFromOverworld.Raise();
    co_await WaitRealSeconds(ResumeDelaySeconds);
    _onSetPlayLevel.Raise();
    ComputeStoryCatalog();
    const Ref<ILevelConfig> config = LevelConfigOf(options->Level());
    const bool hasStory = IsFirstStarVariant(options->LevelVariant()) && config &&
                          config->TryGetPreGameplayStory(_storyCatalog, _storySceneDefinition);
    if (hasStory && !CheckStorySaveData(_storySceneDefinition)) {
        _onLoadPreGameDialogue.Raise();
        co_return;
    }
    co_await WaitRealSeconds(ResumeDelaySeconds);
    _onResumePreGameplayFromOverworld.Raise();
}

void DialogueSceneLoader::OnSceneLoaded(const VenueGameplaySceneEventData& /*gameplay*/) {
    // Repeated load events must not add a second listener for the same completion.
    if (_onLevelComplete.IsActive()) {
        return;
    }
    _onLevelComplete = GameSessionEventBroadcaster::Subscribe<OnLevelCompletedEventData>(
        this, [this](const OnLevelCompletedEventData& completed) { SetPostGameplayOptions(completed); });
}

void DialogueSceneLoader::OnSceneUnloaded(const VenueGameplaySceneEventData& gameplay) {
    // Stored so that a dismissal after the story can resume with the same event that would have
    // been raised here.
    _storedVenueGameplayUnloadEvent = gameplay;
    DisposeGameplayListeners();
    // A catalogue computed before play is reused.
    if (!_storyCatalog) {
        ComputeStoryCatalog();
    }
    const Ref<VenueGameplayOptions>& played = gameplay.options;
    const Ref<ILevelConfig> config = played ? LevelConfigOf(played->Level()) : nullptr;
    // `played` may be dereferenced because `config` is null whenever `played` is.
    // `_gameplayLevelWon` stays set when the dialogue loads, since `OnDialogDismissed` uses it to
    // tell a story after play from one before.
    if (_gameplayLevelWon && config && config->TryGetPostGameplayStory(_storyCatalog, _storySceneDefinition) &&
        IsFirstStarVariant(played->LevelVariant()) && !CheckStorySaveData(_storySceneDefinition)) {
        _onLoadPostGameDialogue.Raise();
        return;
    }
    _onResumePostGameplay.Raise(gameplay);
}

void DialogueSceneLoader::OnDialogDismissed() {
    // Comes before the flag is cleared below, because the save reads it to decide whether the
    // variant matters.
    InitializeAndSaveStory();
    if (_loadedViaTutorialInterruptHandler) {
        _loadedViaTutorialInterruptHandler = false;
        // The local reference keeps the options alive if a listener replaces `_dialogueOptions`
        // while the event is raised.
        const Ref<DialogueSceneOptions> options = _dialogueOptions;
        if (options && options->Level()) {
            _onLoadGameplayAfterTutorialInterrupt.Raise(options);
        } else {
            _onLoadVenueHubAfterTutorialInterrupt.Raise(options);
        }
        return;
    }
    if (_gameplayLevelWon) {
        _gameplayLevelWon = false;
        // Without a stored gameplay unload, the win is resumed through the overworld event
        // instead.
        if (_storedVenueGameplayUnloadEvent) {
            _onResumePostGameplay.Raise(*_storedVenueGameplayUnloadEvent);
        } else {
            _onResumePostGameplayFromOverworld.Raise();
        }
        return;
    }
    if (_storedLevelListUnloadEvent) {
        _onResumePreGameplay.Raise(_dialogueOptions);
    } else {
        _onResumePreGameplayFromOverworld.Raise();
    }
}

Task<> DialogueSceneLoader::InitializeAndSaveStory() {
    // An interrupting story is saved whatever the variant; any other needs options with a first
    // star variant.
    if (!_loadedViaTutorialInterruptHandler &&
        (!_dialogueOptions || !IsFirstStarVariant(_dialogueOptions->LevelVariant()))) {
        co_return;
    }
    // The check has to run first, as it sets the `_chapterSaveData` that the next test reads. A
    // story already saved is not added again.
    if (CheckStorySaveData(_storySceneDefinition) || !_chapterSaveData || !_storySceneDefinition) {
        co_return;
    }
    Ref<IChapterStoryData> story;
    // This entry is what later calls of `CheckStorySaveData` look for, so the story is not offered
    // again.
    _chapterSaveData->InitializeStoryScene(_storySceneDefinition, story);
    co_await GameSessionUtility::SaveToDiskAsync();
}

void DialogueSceneLoader::LoadViaTutorialInterruptHandler(const Ref<DialogueSceneOptions>& options) {
    StartRoutine(LoadInterruptingStory(options));
}

Routine DialogueSceneLoader::LoadInterruptingStory(Ref<DialogueSceneOptions> options) {
    // Set before anything else, so a hub that loads meanwhile leaves these options alone.
    _loadedViaTutorialInterruptHandler = true;
    SetDialogueOptions(options);
    const Ref<IStorySceneDefinition> story = options ? options->StorySceneDefinition() : nullptr;
    // With a level and nothing new to show, the dialogue is skipped. Without a level the story
    // loads even if it is already saved. The save check depends on `SetDialogueOptions` having
    // run, as it takes the season and chapter from there.
    if (options && options->Level() && (!story || CheckStorySaveData(story))) {
        co_await WaitRealSeconds(ResumeDelaySeconds);
        _onLoadGameplayAfterTutorialInterrupt.Raise(options);
        // No dialogue opens on this path, so no dismissal will clear the flag.
        _loadedViaTutorialInterruptHandler = false;
        co_return;
    }
    // Set for the dismissal, which saves this story. The interrupt flag stays on until then.
    _storySceneDefinition = story;
    Load();
}

// Leaves `_levelEventData` alone, as `OnSceneUnloaded` still needs the chosen level after this
// call.
void DialogueSceneLoader::DisposeLevelListListeners() {
    _onLevelSelected.Dispose();
    _onPlayLevel.Dispose();
}

void DialogueSceneLoader::DisposeGameplayListeners() {
    // The next gameplay load tests this subscription before it makes a new one.
    _onLevelComplete.Dispose();
}

} // namespace Quill::FW2
