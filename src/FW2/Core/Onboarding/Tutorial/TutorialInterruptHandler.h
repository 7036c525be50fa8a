#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Trellis {
class GameSceneController;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class LevelDefinitionPath;
class PlayerSaveDataPresetAsset;
class SaveDataPatcher;

/// One step of the first-session road: a hub tutorial, or a level played with its gameplay tutorial.
struct TutorialScenePair {
    /// How the step's save data is staged when a later step was done without it.
    enum class DataHandlingMode { Overwrite, Append };

    static void Describe(TypeBuilder<TutorialScenePair>& type);

    /// The key under which the step counts as completed.
    std::string GetTutorialKey() const;
    const Ref<TutorialSequenceDefinition>& GetTutorial() const { return Tutorial; }
    const Handle<PlayerSaveDataPresetAsset>& GetDataSnapshot() const { return DataSnapshot; }
    /// Replaces the save by the step's snapshot, keeping the player's name; a step that appends changes nothing here.
    Task<> StagePlayerDataForFTUEAsync() const;
    static Task<> StageSnapshot(DataHandlingMode mode, Handle<PlayerSaveDataPresetAsset> snapshot);

    bool useTutorialKey = false;
    std::string TutorialKey;
    Ref<TutorialSequenceDefinition> Tutorial;
    bool IsGameplayTutorial = false;
    Ref<LevelDefinitionPath> Level;
    DataHandlingMode _dataHandlingMode = DataHandlingMode::Overwrite;
    Handle<PlayerSaveDataPresetAsset> DataSnapshot;
};
QUILL_ENUM(TutorialScenePair::DataHandlingMode, Overwrite, Append);

/// Sends a new player down the first-session road each time the hub comes up: to the next tutorial level through its
/// story, to a story still unseen, or to the next hub tutorial. Once the road is done, or the level that ends the first
/// session is won, it stays out of the way; it also steps aside as soon as any tutorial speaks.
///
/// It saves nothing: what it marks completed and the data it patches in reach the disk with the next save.
class TutorialInterruptHandler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialInterruptHandler>& type);

    TutorialInterruptHandler();
    ~TutorialInterruptHandler() override;

    void OnInitialized(const Handle<GameSceneController>& controller);
    /// The scan of the road. `bypassMissingTutorialCheck` lets a step that was found missing be staged only once.
    void OnSceneLoaded(const Ref<VenueHubSceneOptions>& options, bool bypassMissingTutorialCheck);
    void LoadDeferredTutorial();

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    void Deactivate();
    bool AreAllCompleted(const IPlayerOnboardingData& onboarding) const;
    /// The index of the earliest step that is not completed while a later one is, or nothing.
    std::optional<std::size_t> FindMissingStep(const Ref<IPlayerOnboardingData>& onboarding,
                                               const Ref<IChapterSaveData>& chapterData) const;
    void WaitToStage(std::size_t missing, Ref<VenueHubSceneOptions> options);
    Task<> StageAndScanAgain(std::size_t missing, Ref<VenueHubSceneOptions> options);
    /// False when the scan stops at this step.
    bool WalkStep(std::size_t index, const Ref<IPlayerOnboardingData>& onboarding,
                  const Ref<IChapterSaveData>& chapterData, const Ref<ISeasonDefinition>& season,
                  const Ref<IChapterDefinition>& chapter);
    /// Queues the story that follows a completed level, where the chapter has not seen it yet.
    void LoadStoryAfterLevel(const Ref<ILevelConfig>& levelConfig, const Ref<IChapterSaveData>& chapterData,
                             const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);
    void LaunchHubTutorial(const TutorialScenePair& step);
    bool HasEndedFirstSession(const Ref<IPlayerSaveData>& playerData) const;

    std::vector<TutorialScenePair> _forcedTutorialSequence;
    std::string _disableIfLevelWithThisKeyIsComplete;
    std::string _ftueSeason;
    std::string _ftueChapter;
    Handle<SaveDataPatcher> _saveDataPatcher;
    Event<Ref<TutorialSequenceDefinition>> _loadVenueHubTutorialEvent;
    Event<Ref<DialogueSceneOptions>> _loadGameplayTutorialEvent;
    Event<Ref<DialogueSceneOptions>> _loadVenueHubStoryEvent;
    bool _deferNext = false;
    Action<> _deferredVenueHubTutorial;
    Subscription _onInitialized;
    Subscription _saveDisposable;
    Subscription _tutorialEventDisposable;
};

} // namespace Quill::FW2
