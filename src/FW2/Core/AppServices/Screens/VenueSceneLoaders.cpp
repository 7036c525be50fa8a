#include "FW2/Core/AppServices/Screens/VenueSceneLoaders.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Economy/Progression/SeasonConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueGameplaySceneLoader,
               GameSceneLoaderWithOptionsOf<VenueGameplaySceneController, VenueGameplayOptions>);
QUILL_REGISTER(VenueHubSceneLoader, GameSceneLoaderWithOptionsOf<VenueHubSceneController, VenueHubSceneOptions>);
QUILL_REGISTER(LevelListSceneLoader, GameSceneLoaderWithOptionsOf<LevelListSceneController, LevelListSceneOptions>);
QUILL_REGISTER(VenueHubAssetEvent, BaseBehaviour);

void VenueGameplaySceneLoader::Describe(TypeBuilder<VenueGameplaySceneLoader>& type) {
    type.Method<&VenueGameplaySceneLoader::OnAfterDialogueCheck>("OnAfterDialogueCheck")
        .Method<&VenueGameplaySceneLoader::LoadViaTutorialInterruptHandler>("LoadViaTutorialInterruptHandler");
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

void VenueGameplaySceneLoader::OnSceneLoaded(const Ref<VenueHubSceneOptions>& hub) {
    Ref<ILevelDefinition> level = hub->Level();
    Ref<ILevelVariant> levelVariant = hub->LevelVariant();
    // A hub restored from the save names no level. Without a level list to pick one, its Play opens the chapter's
    // first level rather than a level of nothing.
    if (!level && hub->Chapter() && hub->Chapter()->Config()) {
        level = hub->Chapter()->Config()->GetLevel(1);
        const Ref<LevelConfig> config = level ? level->Config() : nullptr;
        levelVariant = config && !config->Variants().empty() ? Ref<ILevelVariant>(config->Variants().front()) : nullptr;
    }
    SetOptions(New<VenueGameplayOptions>(hub->Season(), hub->Chapter(), level, levelVariant));
}

void VenueGameplaySceneLoader::OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld) {
    SetOptions(New<VenueGameplayOptions>(overworld->Season()));
}

void VenueGameplaySceneLoader::OnAfterDialogueCheck(const Ref<DialogueSceneOptions>& dialogue) {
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
        .Field<&VenueHubSceneLoader::_hasChapterNumber>("hasChapterNumber");
}

void VenueHubSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto overworld = OptionsOfHost<OverworldSceneOptions>(host)) {
        OnSceneLoaded(overworld);
    }
}

void VenueHubSceneLoader::OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld) {
    if (!_hasChapterNumber) {
        return;
    }
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(overworld->Season());
    if (overworld->Season()) {
        Ref<ChapterDefinition> chapter;
        overworld->Season()->Config()->TryGetChapter(_chapterNumber, chapter);
        options->SetChapter(chapter);
    }
    SetOptions(options);
}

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
    if (!chapter || !chapter->Config()) {
        return;
    }
    const auto skin = chapter->Config()->GetDefaultSkin();
    AssetReference hubAsset;
    if (!skin || !skin->TryGetAssetForType(Constants::ChapterAssetType::Hub, hubAsset)) {
        return;
    }
    _onAssetFetched.Raise(AssetReference(hubAsset.Id()));
}

} // namespace Quill::FW2
