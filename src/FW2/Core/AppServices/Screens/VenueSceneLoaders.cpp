/*
 * Loads levels, the venue hub and the level list, and carries a choice made in the list to the
 * scene that opens next. Each loader first takes its options from the screen that holds it. When a
 * level list loads, the gameplay and hub loaders subscribe to it: a selection replaces their
 * options at once, while a Play request is merely stored. When the list unloads, they drop the
 * subscriptions and act on the stored request, either by their own Load or by reloading the hub.
 * The last class passes a chapter's hub asset on to content.
 */
#include "FW2/Core/AppServices/Screens/VenueSceneLoaders.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Economy/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueGameplaySceneLoader,
               GameSceneLoaderWithOptionsOf<VenueGameplaySceneController, VenueGameplayOptions>);
QUILL_REGISTER(VenueHubSceneLoader, GameSceneLoaderWithOptionsOf<VenueHubSceneController, VenueHubSceneOptions>);
QUILL_REGISTER(LevelListSceneLoader, GameSceneLoaderWithOptionsOf<LevelListSceneController, LevelListSceneOptions>);
QUILL_REGISTER(VenueHubAssetEvent, BaseBehaviour);

namespace {

/// The closed or opened list's root view, when that list is the level list.
Handle<VenueLevelsView> LevelsViewOf(const LevelListSceneEventData& levelList) {
    // An empty handle covers both a list whose controller is gone and a root view of another
    // class. ListenToLevelList then does nothing.
    return levelList.gameSceneController ? levelList.gameSceneController->View().As<VenueLevelsView>() : nullptr;
}

/// Presets the loader with the list's selection, and follows the list's next selections and its Play request. A
/// loader follows one list at a time.
template <class TLoader>
void ListenToLevelList(TLoader& loader, const LevelListSceneEventData& levelList, Ref<OnPlayLevelEvent>& levelEventData,
                       Subscription& onLevelSelected, Subscription& onPlayLevel) {
    const Handle<VenueLevelsView> view = LevelsViewOf(levelList);
    if (!view) {
        return;
    }
    if (const Ref<LevelListLevelData>& selected = view->SelectedLevel()) {
        loader.SetSelectedLevel(*selected);
    }
    // Forgets the Play request of an earlier list. Otherwise closing this list without pressing
    // Play would start the old level.
    levelEventData = nullptr;
    // A second loaded event for the same list finds the subscriptions active and does not add
    // another pair. They are disposed when the list unloads, so the next list gets new ones.
    if (!onLevelSelected.IsActive()) {
        onLevelSelected = view->OnLevelSelectedAsObservable().Subscribe(&loader, &TLoader::OnLevelSelected);
    }
    if (!onPlayLevel.IsActive()) {
        // Play is just noted here, as loading waits until the list has closed. The lambda holds a
        // reference, so the argument must outlive the subscription; both callers pass a member of
        // the loader itself.
        onPlayLevel = view->OnPlayLevelAsObservable().Subscribe(
            &loader, [&levelEventData](const Ref<OnPlayLevelEvent>& played) { levelEventData = played; });
    }
}

/// The options that the list was opened with; its controller is usually gone once it has closed.
Ref<LevelListSceneOptions> OptionsOf(const LevelListSceneEventData& levelList) {
    return levelList.gameSceneController ? levelList.gameSceneController->GetOptions() : levelList.options;
}

/// Whether the played level belongs to the chapter that the list was opened for. A list without a chapter, as the
/// overworld opens it, has no chapter of its own.
bool IsInChapterOfList(const OnPlayLevelEvent& played, const Ref<LevelListSceneOptions>& options) {
    // Anything missing on either side counts as another chapter, which sends the callers to the
    // hub reload.
    if (!options || !options->Season() || !options->Chapter() || !played.Season() || !played.Chapter()) {
        return false;
    }
    // Both keys must match: chapter 2 of one season is not taken for chapter 2 of another, even if
    // the two share a chapter key.
    return options->Season()->Key() == played.Season()->Key() && options->Chapter()->Key() == played.Chapter()->Key();
}

/// The hub of that chapter with that level chosen; it does not start the level by itself.
template <class TLevel>
Ref<VenueHubSceneOptions> HubOptionsFor(const TLevel& level) {
    // A template, because the list's level data, the selection event and the Play event are
    // separate types that offer the same four getters.
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(level.Season());
    options->SetChapter(level.Chapter());
    options->SetLevel(level.Level());
    options->SetLevelVariant(level.LevelVariant());
    return options;
}

/// Replaces every scene by that hub, behind the transition, with the played level to start there at once.
void ReloadHubWithLevel(const GameScene& hubScene, const OnPlayLevelEvent& played) {
    const Ref<VenueHubSceneOptions> options = HubOptionsFor(played);
    // HubOptionsFor leaves this flag false. Without it the reloaded hub would show the level as
    // chosen but would not open it.
    options->SetLoadLevel(true);
    GameSceneManager::Instance()->LoadGameScene(hubScene, GameSceneLoadMode::SingleRoot, ParametersFor(options),
                                                LoadingDisplay(GameScene::TransitionLoader));
}

/// The scene that holds the loader.
GameScene SceneOfLoader(const Component& loader) {
    const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*loader.GetObject());
    return controller ? controller->GetGameScene() : GameScene::None;
}

using LevelListScene = void (VenueGameplaySceneLoader::*)(const LevelListSceneEventData&);
using HubLevelListScene = void (VenueHubSceneLoader::*)(const LevelListSceneEventData&);

} // namespace

void VenueGameplaySceneLoader::Describe(TypeBuilder<VenueGameplaySceneLoader>& type) {
    // OnSceneLoaded is overloaded, so the cast picks the variant that takes the level list's event
    // data for binding by name.
    type.Method<&VenueGameplaySceneLoader::OnAfterDialogueCheck>("OnAfterDialogueCheck")
        .Method<&VenueGameplaySceneLoader::LoadViaTutorialInterruptHandler>("LoadViaTutorialInterruptHandler")
        .Method<static_cast<LevelListScene>(&VenueGameplaySceneLoader::OnSceneLoaded)>("OnSceneLoaded")
        .Method<static_cast<LevelListScene>(&VenueGameplaySceneLoader::OnSceneUnloaded)>("OnSceneUnloaded");
}

void VenueGameplaySceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto hub = OptionsOfHost<VenueHubSceneOptions>(host)) {
        OnSceneLoaded(hub);
        return;
    }
    if (const auto overworld = OptionsOfHost<OverworldSceneOptions>(host)) {
        OnSceneLoaded(overworld);
    }
}

// The level and variant are null when the hub has none chosen. A selection in the level list
// replaces these options later.
void VenueGameplaySceneLoader::OnSceneLoaded(const Ref<VenueHubSceneOptions>& hub) {
    SetOptions(New<VenueGameplayOptions>(hub->Season(), hub->Chapter(), hub->Level(), hub->LevelVariant()));
}

void VenueGameplaySceneLoader::OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld) {
    SetOptions(New<VenueGameplayOptions>(overworld->Season()));
}

void VenueGameplaySceneLoader::OnSceneLoaded(const LevelListSceneEventData& levelList) {
    ListenToLevelList(*this, levelList, _levelEventData, _onLevelSelected, _onPlayLevel);
}

// The list's closing is the moment to act on Play. With no stored request the options stay at the
// last selection and nothing is loaded.
void VenueGameplaySceneLoader::OnSceneUnloaded(const LevelListSceneEventData& levelList) {
    _onLevelSelected.Dispose();
    _onPlayLevel.Dispose();
    if (!SetPlayLevel()) {
        return;
    }
    // A level can start directly just when the hub behind the list already shows its chapter. For
    // a list opened for chapter 2, playing a level of chapter 2 calls Load, while one of chapter 3
    // reloads the hub with chapter 3. A loader in the overworld has no hub behind it, so it takes
    // the reload as well.
    if (IsInChapterOfList(*_levelEventData, OptionsOf(levelList)) && SceneOfLoader(*this) != GameScene::Overworld) {
        Log::Info("ON PLAY LEVEL");
        Load();
        return;
    }
    ReloadHubWithLevel(GameScene::VenueHub, *_levelEventData);
    Log::Info("Reload with venuehub scene with updated data");
}

void VenueGameplaySceneLoader::SetSelectedLevel(const LevelListLevelData& level) {
    SetOptions(New<VenueGameplayOptions>(level.Season(), level.Chapter(), level.Level(), level.LevelVariant()));
}

// The selection present when the list loads comes as LevelListLevelData, and later ones come as
// this event, hence the two overloads.
void VenueGameplaySceneLoader::SetSelectedLevel(const OnLevelSelectedEvent& level) {
    SetOptions(New<VenueGameplayOptions>(level.Season(), level.Chapter(), level.Level(), level.LevelVariant()));
}

// Returns whether Play was requested. The request is kept, because OnSceneUnloaded still reads it
// after this call.
bool VenueGameplaySceneLoader::SetPlayLevel() {
    if (!_levelEventData) {
        return false;
    }
    SetOptions(New<VenueGameplayOptions>(_levelEventData->Season(), _levelEventData->Chapter(),
                                         _levelEventData->Level(), _levelEventData->LevelVariant()));
    return true;
}

void VenueGameplaySceneLoader::OnLevelSelected(const Ref<OnLevelSelectedEvent>& level) {
    Log::Info("ON SELECT LEVEL");
    SetSelectedLevel(*level);
}

// The dialogue's options name the level that follows it. They replace any earlier selection before
// Load, so the level started is the one the dialogue was for.
void VenueGameplaySceneLoader::OnAfterDialogueCheck(const Ref<DialogueSceneOptions>& dialogue) {
    SetOptions(New<VenueGameplayOptions>(dialogue->Season(), dialogue->Chapter(), dialogue->Level(),
                                         dialogue->LevelVariant()));
    Log::Info("ON PLAY LEVEL");
    Load();
}

// A second name that content can bind to, with the same steps as OnAfterDialogueCheck.
void VenueGameplaySceneLoader::LoadViaTutorialInterruptHandler(const Ref<DialogueSceneOptions>& dialogue) {
    OnAfterDialogueCheck(dialogue);
}

void VenueHubSceneLoader::Describe(TypeBuilder<VenueHubSceneLoader>& type) {
    type.Field<&VenueHubSceneLoader::_chapterNumber>("chapterNumber")
        .Field<&VenueHubSceneLoader::_hasChapterNumber>("hasChapterNumber")
        .Method<static_cast<HubLevelListScene>(&VenueHubSceneLoader::OnSceneLoaded)>("OnSceneLoaded")
        .Method<static_cast<HubLevelListScene>(&VenueHubSceneLoader::OnSceneUnloaded)>("OnSceneUnloaded");
}

void VenueHubSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto overworld = OptionsOfHost<OverworldSceneOptions>(host)) {
        OnSceneLoaded(overworld);
    }
}

void VenueHubSceneLoader::OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld) {
    // Without a chapter number the overworld does not say which venue is meant, so the options
    // stay as they are.
    if (!_hasChapterNumber) {
        return;
    }
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(overworld->Season());
    // The number is looked up within the overworld's season. With no season there is nothing to
    // search, and the options carry neither season nor chapter.
    if (overworld->Season()) {
        Ref<ChapterDefinition> chapter;
        overworld->Season()->Config()->TryGetChapter(_chapterNumber, chapter);
        options->SetChapter(chapter);
    }
    SetOptions(options);
}

void VenueHubSceneLoader::OnSceneLoaded(const LevelListSceneEventData& levelList) {
    ListenToLevelList(*this, levelList, _levelEventData, _onLevelSelected, _onPlayLevel);
}

// Works like the gameplay loader's handler, but Load opens the hub here. For a level in the list's
// chapter the hub gets it as the chosen level with the load flag still false; for another chapter
// the reload sets the flag, so that the level starts at once.
void VenueHubSceneLoader::OnSceneUnloaded(const LevelListSceneEventData& levelList) {
    _onLevelSelected.Dispose();
    _onPlayLevel.Dispose();
    if (!SetPlayLevel()) {
        return;
    }
    if (IsInChapterOfList(*_levelEventData, OptionsOf(levelList))) {
        Load();
        return;
    }
    ReloadHubWithLevel(SceneOfLoader(*this), *_levelEventData);
}

void VenueHubSceneLoader::SetSelectedLevel(const LevelListLevelData& level) {
    SetOptions(HubOptionsFor(level));
}

void VenueHubSceneLoader::SetSelectedLevel(const OnLevelSelectedEvent& level) {
    SetOptions(HubOptionsFor(level));
}

bool VenueHubSceneLoader::SetPlayLevel() {
    if (!_levelEventData) {
        return false;
    }
    SetOptions(HubOptionsFor(*_levelEventData));
    return true;
}

void VenueHubSceneLoader::OnLevelSelected(const Ref<OnLevelSelectedEvent>& level) {
    SetSelectedLevel(*level);
}

// The hub gives both season and chapter, the overworld just a season. Any other host leaves the
// options alone.
void LevelListSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto hub = OptionsOfHost<VenueHubSceneOptions>(host)) {
        OnSceneLoaded(hub);
        return;
    }
    if (const auto overworld = OptionsOfHost<OverworldSceneOptions>(host)) {
        OnSceneLoaded(overworld);
    }
}

void LevelListSceneLoader::OnSceneLoaded(const Ref<VenueHubSceneOptions>& hub) {
    const Ref<ISeasonDefinition> season = hub->Season();
    if (season) {
        // Initialised before the options are made, so that the list is handed a season that is
        // ready to use.
        season->Initialize();
    }
    SetOptions(New<LevelListSceneOptions>(season, hub->Chapter()));
}

void LevelListSceneLoader::OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld) {
    const Ref<ISeasonDefinition> season = overworld->Season();
    if (season) {
        season->Initialize();
    }
    // With no chapter in these options, IsInChapterOfList is false for every level, so Play in a
    // list opened from the overworld goes through the hub reload.
    SetOptions(New<LevelListSceneOptions>(season));
}

void VenueHubAssetEvent::Describe(TypeBuilder<VenueHubAssetEvent>& type) {
    type.Field<&VenueHubAssetEvent::_onAssetFetched>("onAssetFetched")
        .Method<&VenueHubAssetEvent::ExtractOptions>("ExtractOptions");
}

// Raises the event just when the whole chain holds: options, chapter, config, default skin and a
// hub asset in that skin. If a link is missing it returns quietly, so listeners can't count on a
// call.
void VenueHubAssetEvent::ExtractOptions(const Ref<VenueHubSceneOptions>& options) {
    const Ref<IChapterDefinition> chapter = options ? options->Chapter() : nullptr;
    if (!chapter || !chapter->Config()) {
        return;
    }
    const auto skin = chapter->Config()->GetDefaultSkin();
    AssetReference hubAsset;
    if (!skin || !skin->TryGetAssetForType(Constants::ChapterAssetType::Hub, hubAsset)) {
        return;
    }
    // Just the asset's id goes on, in a newly made reference.
    _onAssetFetched.Raise(AssetReference(hubAsset.Id()));
}

} // namespace Quill::FW2
