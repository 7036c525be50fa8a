/*
 * Finds the controller whose chapter the label should describe, waits for it if it is not
 * initialised yet, then works out the number from the chapter's definition and the player's
 * record. OnFirstFrame makes the choice of controller and UpdateNextLevelText does the rest,
 * remembering the controller so that a completed level can run the same calculation again. The
 * evaluator lives as long as the listener and is given the chapter anew on each update.
 */
#include "FW2/Core/Profile/NextLevelListener.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneController.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/LevelList/LevelEvaluators.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(NextLevelListener, BaseBehaviour);

void NextLevelListener::Describe(TypeBuilder<NextLevelListener>& type) {
    type.Field<&NextLevelListener::_nextLevelText>("nextLevelText")
        .Method<&NextLevelListener::UpdateNextLevelText>("UpdateNextLevelText");
}

NextLevelListener::NextLevelListener() : _nextLevelEvaluator(New<NextLevelSelector>()) {}

void NextLevelListener::OnFirstFrame() {
    // Until UpdateNextLevelText has stored a controller, a completed level changes nothing here.
    _onLevelCompleted = GameSessionEventBroadcaster::Subscribe<OnLevelCompletedEventData>(this, [this] {
        if (_controller) {
            UpdateNextLevelText(_controller);
        }
    });
    // The controller of the label's own scene comes first; a search through the scenes is the
    // fallback.
    Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*this);
    if (!controller) {
        controller = Global<SceneManager>().FindComponent<GameSceneController>();
    }
    // A copy of the label that a lesson lifts into its own scene, over the hub's Play, names the hub's next level too.
    if (!controller.Is<VenueHubSceneController>()) {
        // If the hub scene or its controller is not there, the controller found above is kept, and
        // the label then stays at "1" because the cast to the hub's type gives null.
        const Handle<GameSceneInstance> hubScene = GameSceneUtility::GetGameSceneInstance(GameScene::VenueHub);
        if (const Handle<GameSceneController> hub = hubScene ? hubScene->GetGameSceneController() : nullptr) {
            controller = hub;
        }
    }
    if (!controller) {
        return;
    }
    // An initialised controller is used at once, since its announcement may already have passed.
    if (controller->IsInitialized()) {
        UpdateNextLevelText(controller);
        return;
    }
    // First() lets a single announcement through; later updates come from completed levels.
    _onInitialized =
        controller->OnInitializedAsObservable().First().Subscribe(this, &NextLevelListener::UpdateNextLevelText);
}

void NextLevelListener::OnDestroy() {
    _onInitialized.Dispose();
    _onLevelCompleted.Dispose();
    BaseBehaviour::OnDestroy();
}

void NextLevelListener::UpdateNextLevelText(const Handle<GameSceneController>& controller) {
    if (!_nextLevelText) {
        return;
    }
    // Stored before the checks below, so a level completed later tries again even if this run
    // stops early.
    _controller = controller;
    // Written first so that each early return below leaves a readable label instead of the number
    // from an earlier run.
    _nextLevelText->SetText("1");
    const Handle<VenueHubSceneController> hub = controller.As<VenueHubSceneController>();
    const Ref<VenueHubSceneOptions> options = hub ? hub->GetOptions() : nullptr;
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (!options || !options->Season() || !options->Chapter() || !save) {
        return;
    }
    const Ref<ISeasonSaveData> season = save->Progress()->GetSeason(options->Season()->Key());
    const Ref<IChapterSaveData> chapter = season ? season->GetChapter(options->Chapter()->Key()) : nullptr;
    if (!chapter) {
        return;
    }
    // The evaluator needs both the chapter's definition and its record before Select is called.
    _nextLevelEvaluator->AssignChapter(options->Chapter(), chapter);
    // Emptied because this runs again after each completed level and would otherwise add the same
    // levels twice.
    _levelListData.clear();
    std::vector<Handle<IChapterStandardLevelDefinition>> levels;
    for (const Ref<LevelDefinition>& level : options->Chapter()->Config()->Levels()->Levels()) {
        // Levels of other kinds are left out, so they can never be chosen as the next one.
        const Ref<IChapterStandardLevelDefinition> standard = level.As<IChapterStandardLevelDefinition>();
        if (!standard) {
            continue;
        }
        _levelListData.emplace_back(standard, chapter->GetLevel(standard->LevelNumber()));
        levels.emplace_back(standard);
    }
    // Without a level to choose the label keeps its "1".
    if (const Handle<IChapterStandardLevelDefinition> next = _nextLevelEvaluator->Select(levels)) {
        // The label shows the level's own number, not its place in the list: a chosen level
        // numbered 7 reads "7" even if it is third in `levels`.
        _nextLevelText->SetText(std::to_string(next->LevelNumber()));
    }
}

} // namespace Quill::FW2
