/*
 * Presets the options of the scenes on the way between map, hub, level list and level, then loads
 * them. Options come first from the host scene, in OnHostInitialized. While a level list is open,
 * the gameplay and hub loaders also follow its selections and keep its Play request in
 * _levelEventData. When the list closes, that request decides between loading the loader's own
 * scene and reloading the hub with the level; without one, nothing is loaded.
 */
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/LevelList/LevelListRoad.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueGameplaySceneLoader,
               GameSceneLoaderWithOptionsOf<VenueGameplaySceneController, VenueGameplayOptions>);
QUILL_REGISTER(VenueHubSceneLoader, GameSceneLoaderWithOptionsOf<VenueHubSceneController, VenueHubSceneOptions>);
QUILL_REGISTER(LevelListSceneLoader, GameSceneLoaderWithOptionsOf<LevelListSceneController, LevelListSceneOptions>);
QUILL_REGISTER(VenueHubAssetEvent, BaseBehaviour);

using namespace LevelListRoad;

namespace {

using LevelListScene = void (VenueGameplaySceneLoader::*)(const LevelListSceneEventData&);
using HubLevelListScene = void (VenueHubSceneLoader::*)(const LevelListSceneEventData&);

} // namespace

void VenueGameplaySceneLoader::Describe(TypeBuilder<VenueGameplaySceneLoader>& type) {
    // OnSceneLoaded is overloaded, so the cast to the member pointer type picks the overload that
    // takes the level list's event data; its bare address would be ambiguous.
    type.Method<&VenueGameplaySceneLoader::OnAfterDialogueCheck>("OnAfterDialogueCheck")
        .Method<&VenueGameplaySceneLoader::LoadViaTutorialInterruptHandler>("LoadViaTutorialInterruptHandler")
        .Method<static_cast<LevelListScene>(&VenueGameplaySceneLoader::OnSceneLoaded)>("OnSceneLoaded")
        .Method<static_cast<LevelListScene>(&VenueGameplaySceneLoader::OnSceneUnloaded)>("OnSceneUnloaded");
}

void VenueGameplaySceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    // The first kind of options that matches wins, and a host with neither kind leaves the options
    // untouched.
    if (const auto hub = OptionsOfHost<VenueHubSceneOptions>(host)) {
        OnSceneLoaded(hub);
        return;
    }
    if (const auto overworld = OptionsOfHost<OverworldSceneOptions>(host)) {
        OnSceneLoaded(overworld);
    }
}

void VenueGameplaySceneLoader::OnSceneLoaded(const Ref<VenueHubSceneOptions>& hub) {
    SetOptions(New<VenueGameplayOptions>(hub->Season(), hub->Chapter(), hub->Level(), hub->LevelVariant()));
}

void VenueGameplaySceneLoader::OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld) {
    SetOptions(New<VenueGameplayOptions>(overworld->Season()));
}

void VenueGameplaySceneLoader::OnSceneLoaded(const LevelListSceneEventData& levelList) {
    // The request and both subscriptions are members because they must outlast this call:
    // OnSceneUnloaded ends the subscriptions and reads the request.
    ListenToLevelList(*this, levelList, _levelEventData, _onLevelSelected, _onPlayLevel);
}

void VenueGameplaySceneLoader::OnSceneUnloaded(const LevelListSceneEventData& levelList) {
    // The lines below dereference _levelEventData, so they may run only after this has returned
    // true.
    if (!StopListeningToLevelList(*this, _onLevelSelected, _onPlayLevel)) {
        return;
    }
    // Both conditions must hold to load the level from here. A level of another chapter than the
    // list's goes through the hub, and so does every level when this loader sits on the overworld.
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

void VenueGameplaySceneLoader::SetSelectedLevel(const OnLevelSelectedEvent& level) {
    SetOptions(New<VenueGameplayOptions>(level.Season(), level.Chapter(), level.Level(), level.LevelVariant()));
}

bool VenueGameplaySceneLoader::SetPlayLevel() {
    // Without a request the options stay as the last selection or the host set them. With one, the
    // level that was played replaces whatever was selected before.
    if (!_levelEventData) {
        return false;
    }
    SetOptions(New<VenueGameplayOptions>(_levelEventData->Season(), _levelEventData->Chapter(),
                                         _levelEventData->Level(), _levelEventData->LevelVariant()));
    return true;
}

void VenueGameplaySceneLoader::OnLevelSelected(const Ref<OnLevelSelectedEvent>& level) {
    Log::Info("ON SELECT LEVEL");
    // Selecting only presets the options; the load waits for Play and the closing of the list.
    SetSelectedLevel(*level);
}

void VenueGameplaySceneLoader::OnAfterDialogueCheck(const Ref<DialogueSceneOptions>& dialogue) {
    // The level comes from the dialogue's options, not from _levelEventData, and must be set
    // before Load, which takes no arguments.
    SetOptions(New<VenueGameplayOptions>(dialogue->Season(), dialogue->Chapter(), dialogue->Level(),
                                         dialogue->LevelVariant()));
    Log::Info("ON PLAY LEVEL");
    Load();
}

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
    // Only an overworld host presets anything here; under another host the options wait for a
    // level list or another caller.
    if (const auto overworld = OptionsOfHost<OverworldSceneOptions>(host)) {
        OnSceneLoaded(overworld);
    }
}

void VenueHubSceneLoader::OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld) {
    // Without a chapter number there is no hub to choose from the map, so the options are left
    // alone.
    if (!_hasChapterNumber) {
        return;
    }
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(overworld->Season());
    // Without a season the options are still set, but with no chapter. With one, the default
    // _chapterNumber of 1 asks its config for chapter 1.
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

void VenueHubSceneLoader::OnSceneUnloaded(const LevelListSceneEventData& levelList) {
    if (!StopListeningToLevelList(*this, _onLevelSelected, _onPlayLevel)) {
        return;
    }
    // A list opened over the map names the venue it opened on, but a plain load of that hub only chooses the level,
    // whose Play there would pay its mana again: over the map, the hub is always reloaded to start the level.
    if (IsInChapterOfList(*_levelEventData, OptionsOf(levelList)) && SceneOfLoader(*this) != GameScene::Overworld) {
        Load();
        return;
    }
    // The hub of the level's venue, wherever this loader is: reloading the map that it sits on left the player there,
    // with the level's mana paid.
    ReloadHubWithLevel(GameScene::VenueHub, *_levelEventData);
}

void VenueHubSceneLoader::SetSelectedLevel(const LevelListLevelData& level) {
    // Both selection overloads and SetPlayLevel build their options through HubOptionsFor, so a
    // change there reaches all three.
    SetOptions(HubOptionsFor(level));
}

void VenueHubSceneLoader::SetSelectedLevel(const OnLevelSelectedEvent& level) {
    SetOptions(HubOptionsFor(level));
}

bool VenueHubSceneLoader::SetPlayLevel() {
    // Returns before touching the options, so a list closed without Play keeps the hub that was
    // preset.
    if (!_levelEventData) {
        return false;
    }
    SetOptions(HubOptionsFor(*_levelEventData));
    return true;
}

void VenueHubSceneLoader::OnLevelSelected(const Ref<OnLevelSelectedEvent>& level) {
    SetSelectedLevel(*level);
}

void LevelListSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    // A hub host is tried first because it also names a chapter; the overworld gives only a
    // season.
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
    // The season is initialized before the list's options receive it. A null season skips this and
    // is passed on as null.
    if (season) {
        season->Initialize();
    }
    SetOptions(New<LevelListSceneOptions>(season, hub->Chapter()));
}

void LevelListSceneLoader::OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld) {
    const Ref<ISeasonDefinition> season = overworld->Season();
    if (season) {
        season->Initialize();
    }
    SetOptions(New<LevelListSceneOptions>(season));
}

void VenueHubAssetEvent::Describe(TypeBuilder<VenueHubAssetEvent>& type) {
    type.Field<&VenueHubAssetEvent::_onAssetFetched>("onAssetFetched")
        .Method<&VenueHubAssetEvent::ExtractOptions>("ExtractOptions");
}

void VenueHubAssetEvent::ExtractOptions(const Ref<VenueHubSceneOptions>& options) {
    const Ref<IChapterDefinition> chapter = options ? options->Chapter() : nullptr;
    // The event is raised only when each link is there: options, chapter, config, default skin and
    // a hub asset. If one is missing, this returns silently and listeners keep what they had.
    if (!chapter || !chapter->Config()) {
        return;
    }
    const auto skin = chapter->Config()->GetDefaultSkin();
    AssetReference hubAsset;
    if (!skin || !skin->TryGetAssetForType(Constants::ChapterAssetType::Hub, hubAsset)) {
        return;
    }
    // Listeners get a new reference made from the asset's id alone, not the skin's own reference.
    _onAssetFetched.Raise(AssetReference(hubAsset.Id()));
}

} // namespace Quill::FW2
