#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSceneController.h"
#include "FW2/Core/Save/Fwd.h"

#include <optional>

namespace Quill::FW2 {

struct OnLevelCompletedEventData;

/// Puts a chapter's story between the level list, the level and the return to the hub, for first-star variants
/// only, and once for each story. It opens nothing by itself but the first-session stories: it raises an event that
/// content binds to `Load`, and once the story is dismissed it records it as seen, saves, and raises the event that
/// takes the road on.
class DialogueSceneLoader final : public GameSceneLoaderWithOptionsOf<DialogueSceneController, DialogueSceneOptions> {
public:
    using VenueGameplaySceneEventData = VenueGameplaySceneLoader::OnSceneLoadedEventData;

    static void Describe(TypeBuilder<DialogueSceneLoader>& type);

    DialogueSceneLoader();
    ~DialogueSceneLoader() override;

    virtual void OnSceneLoaded(const Ref<VenueHubSceneOptions>& options);
    virtual void OnSceneLoaded(const Ref<VenueGameplayOptions>& options);
    virtual void OnSceneLoaded(const LevelListSceneEventData& levelList);
    virtual void OnSceneUnloaded(const LevelListSceneEventData& levelList);
    virtual void OnSceneLoaded(const VenueGameplaySceneEventData& gameplay);
    virtual void OnSceneUnloaded(const VenueGameplaySceneEventData& gameplay);
    virtual void SetSelectedLevel(const LevelListLevelData& level);
    virtual void SetSelectedLevel(const OnLevelSelectedEvent& level);
    /// False when the list was closed without Play.
    virtual bool SetPlayLevel();
    virtual void SetPostGameplayOptions(const OnLevelCompletedEventData& completed);
    virtual void OnLevelSelected(const Ref<OnLevelSelectedEvent>& level);

    /// Whether the chapter's save data holds the story; it makes the season's and chapter's records when missing.
    bool CheckStorySaveData(const Ref<IStorySceneDefinition>& story);
    void OnDialogDismissed();
    /// The first-session road's story, before its level or in the hub.
    void LoadViaTutorialInterruptHandler(const Ref<DialogueSceneOptions>& options);
    void DisposeLevelListListeners();
    void DisposeGameplayListeners();

    const Ref<DialogueSceneOptions>& DialogueOptions() const { return _dialogueOptions; }
    bool GameplayLevelWon() const { return _gameplayLevelWon; }

private:
    void OnHostInitialized(const Handle<GameSceneController>& host) override;

    void SetDialogueOptions(const Ref<DialogueSceneOptions>& options);
    void ComputeStoryCatalog();
    Routine OnPlayLevel();
    Routine OnPlayFromOverworld(Ref<VenueHubSceneOptions> options);
    /// Without a story to tell, the level follows after a moment.
    Routine LoadInterruptingStory(Ref<DialogueSceneOptions> options);
    Task<> InitializeAndSaveStory();

    Ref<DialogueSceneOptions> _dialogueOptions;
    std::optional<LevelListSceneEventData> _storedLevelListUnloadEvent;
    std::optional<VenueGameplaySceneEventData> _storedVenueGameplayUnloadEvent;
    Ref<IStorySceneDefinition> _storySceneDefinition;
    Ref<IChapterSaveData> _chapterSaveData;
    Ref<IChapterStoryData> _storySaveData;
    Ref<OnPlayLevelEvent> _levelEventData;
    Subscription _onLevelSelected;
    Subscription _onPlayLevel;
    Subscription _onLevelComplete;
    bool _gameplayLevelWon = false;
    bool _loadedViaTutorialInterruptHandler = false;
    Handle<IUIView> _sourceView;
    Event<Ref<DialogueSceneOptions>> _onResumePreGameplay;
    Event<> _onLoadPreGameDialogue;
    Event<VenueGameplaySceneEventData> _onResumePostGameplay;
    Event<> _onLoadPostGameDialogue;
    Event<> _onSetPlayLevel;
    /// Raised as a hub opened to play a level sets out for it, before its story or the level is asked for.
    Event<> _onPlayFromOverworld;
    Event<> _onResumePreGameplayFromOverworld;
    Event<> _onResumePostGameplayFromOverworld;
    Event<Ref<DialogueSceneOptions>> _onLoadGameplayAfterTutorialInterrupt;
    Event<Ref<DialogueSceneOptions>> _onLoadVenueHubAfterTutorialInterrupt;
    Ref<IStorySceneCatalog> _storyCatalog;
};

} // namespace Quill::FW2
