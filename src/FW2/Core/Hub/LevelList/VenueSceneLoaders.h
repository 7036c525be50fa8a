#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/AppServices/SceneLoading/GameSceneLoaderWithOptions.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneController.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"
#include "FW2/Core/Events/SceneEventData.h"
#include "FW2/Core/Hub/LevelList/LevelListRoad.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Mechanics/LevelListEvents.h"

namespace Quill::FW2 {

// The loaders of the game's main road: from the hub to a level and back, and to the hub of a chapter.

/// Opens a level of the hub; what follows a level listens for its unloading.
class VenueGameplaySceneLoader
    : public GameSceneLoaderWithOptionsOf<VenueGameplaySceneController, VenueGameplayOptions> {
public:
    static void Describe(TypeBuilder<VenueGameplaySceneLoader>& type);

    /// The level that the hub names, if any.
    virtual void OnSceneLoaded(const Ref<VenueHubSceneOptions>& hub);
    /// Only the overworld's season: its levels are played from the hub of their chapter.
    virtual void OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld);

    /// A level list has opened: its selection presets the level, and its Play request is kept.
    virtual void OnSceneLoaded(const LevelListSceneEventData& levelList);
    /// That list has closed: after Play, the level is loaded here, or its own chapter's hub replaces everything.
    virtual void OnSceneUnloaded(const LevelListSceneEventData& levelList);
    virtual void SetSelectedLevel(const LevelListLevelData& level);
    virtual void SetSelectedLevel(const OnLevelSelectedEvent& level);
    /// False when the list was closed without Play.
    virtual bool SetPlayLevel();
    virtual void OnLevelSelected(const Ref<OnLevelSelectedEvent>& level);

    /// The road goes on once the pre-level story has been checked for, or seen.
    void OnAfterDialogueCheck(const Ref<DialogueSceneOptions>& dialogue);
    /// The same, once a tutorial that broke into the road is over.
    void LoadViaTutorialInterruptHandler(const Ref<DialogueSceneOptions>& dialogue);

    const Ref<OnPlayLevelEvent>& LevelEventData() const { return _levelEventData; }

private:
    void OnHostInitialized(const Handle<GameSceneController>& host) override;

    Ref<OnPlayLevelEvent> _levelEventData;
    Subscription _onLevelSelected;
    Subscription _onPlayLevel;
};

/// Opens the hub of a chapter; from the overworld, the chapter with the given number in its season.
class VenueHubSceneLoader : public GameSceneLoaderWithOptionsOf<VenueHubSceneController, VenueHubSceneOptions> {
public:
    static void Describe(TypeBuilder<VenueHubSceneLoader>& type);

    int ChapterNumber() const { return _chapterNumber; }

    virtual void OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld);
    /// A level list has opened: its selection presets the hub's level, and its Play request is kept.
    virtual void OnSceneLoaded(const LevelListSceneEventData& levelList);
    /// That list has closed: after Play, the hub of the played level's chapter is loaded.
    virtual void OnSceneUnloaded(const LevelListSceneEventData& levelList);
    virtual void SetSelectedLevel(const LevelListLevelData& level);
    virtual void SetSelectedLevel(const OnLevelSelectedEvent& level);
    /// False when the list was closed without Play.
    virtual bool SetPlayLevel();
    virtual void OnLevelSelected(const Ref<OnLevelSelectedEvent>& level);

    const Ref<OnPlayLevelEvent>& LevelEventData() const { return _levelEventData; }

private:
    void OnHostInitialized(const Handle<GameSceneController>& host) override;

    int _chapterNumber = 1;
    bool _hasChapterNumber = true;
    Ref<OnPlayLevelEvent> _levelEventData;
    Subscription _onLevelSelected;
    Subscription _onPlayLevel;
};

/// Opens the level list of the hub's chapter, or of the overworld's season.
class LevelListSceneLoader : public GameSceneLoaderWithOptionsOf<LevelListSceneController, LevelListSceneOptions> {
public:
    virtual void OnSceneLoaded(const Ref<OverworldSceneOptions>& overworld);
    virtual void OnSceneLoaded(const Ref<VenueHubSceneOptions>& hub);

private:
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
};

/// Hands content the hub's picture of the chapter's default look.
class VenueHubAssetEvent : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VenueHubAssetEvent>& type);

    virtual void ExtractOptions(const Ref<VenueHubSceneOptions>& options);

private:
    Event<AssetReference> _onAssetFetched;
};

} // namespace Quill::FW2
