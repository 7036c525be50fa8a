/*
 * Settles which chapter is meant, then binds trackers to those of its quests that are available.
 * Without _autoIdentify this happens on the first frame, with the identifier as it stands.
 * Otherwise OnFirstFrame finds the scene's controller, waits for it if need be, and OnInitialized
 * copies season and chapter from the scene's options into _identifier before TrackQuests reads
 * them. That identifier supplies the quest list, the tracker's data and the season and chapter in
 * which availability is judged.
 */
#include "FW2/Core/Quests/Monitors/ChapterQuestMonitor.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChapterQuestMonitorBase, BaseBehaviour);
QUILL_REGISTER(ChapterQuestMonitor, ChapterQuestMonitorBase);

void ChapterQuestMonitor::Describe(TypeBuilder<ChapterQuestMonitor>& type) {
    type.Field<&ChapterQuestMonitor::_autoIdentify>("autoIdentify")
        .Method<&ChapterQuestMonitor::RefreshTrackers>("RefreshTrackers");
}

Ref<IChapterDefinition> ChapterQuestMonitor::FetchDefinition() const {
    return _identifier.FetchDefinition();
}

void ChapterQuestMonitor::OnFirstFrame() {
    if (!_autoIdentify) {
        TrackQuests();
        return;
    }
    Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*this);
    if (!controller) {
        controller = Global<SceneManager>().FindComponent<GameSceneController>();
    }
    if (!controller) {
        return;
    }
    // A controller that is ready is handled directly, since its signal may already have gone by.
    if (controller->IsInitialized()) {
        OnInitialized(controller);
        return;
    }
    if (!_onInitialized.IsActive()) {
        _onInitialized =
            controller->OnInitializedAsObservable().First().Subscribe(this, &ChapterQuestMonitor::OnInitialized);
    }
}

void ChapterQuestMonitor::OnInitialized(const Handle<GameSceneController>& gameSceneController) {
    if (!gameSceneController) {
        return;
    }
    // For a controller of neither kind the identifier keeps what it held, and the quests are
    // tracked from that.
    if (const auto hub = gameSceneController.As<VenueHubSceneController>()) {
        OnSceneLoaded(hub->GetOptions());
    } else if (const auto shop = gameSceneController.As<GameSceneControllerWithOptions<ShopUpgradeUISceneOptions>>()) {
        OnSceneLoaded(shop->GetOptions());
    }
    TrackQuests();
}

void ChapterQuestMonitor::OnSceneLoaded(const Ref<VenueHubSceneOptions>& options) {
    if (!options) {
        return;
    }
    // A missing season or chapter is stored as null, which clears the earlier one. With a null
    // chapter, TrackQuests binds nothing.
    _identifier.SetSeason(options->Season() ? options->Season()->Config() : nullptr);
    _identifier.SetConfig(options->Chapter() ? options->Chapter()->Config() : nullptr);
}

void ChapterQuestMonitor::OnSceneLoaded(const Ref<ShopUpgradeUISceneOptions>& options) {
    if (!options) {
        return;
    }
    _identifier.SetSeason(options->Season() ? options->Season()->Config() : nullptr);
    _identifier.SetConfig(options->Chapter() ? options->Chapter()->Config() : nullptr);
}

void ChapterQuestMonitor::RefreshTrackers() {
    ClearTrackers();
    TrackQuests();
}

void ChapterQuestMonitor::TrackQuests() {
    // This drops the commit subscriptions but leaves trackers already held in _trackers, which is
    // why RefreshTrackers clears them before it comes here.
    StartListening();
    const Ref<IChapterConfig> chapter = _identifier.Config();
    if (!chapter || !chapter->Quests()) {
        return;
    }
    for (const Ref<IQuestDefinition>& quest : chapter->Quests()->Quests()) {
        if (!IsAvailable(quest)) {
            continue;
        }
        const Ref<ChapterQuestTracker> tracker = quest->Config()->Tracker().As<ChapterQuestTracker>();
        if (!tracker) {
            continue;
        }
        // Capturing by reference works because Track runs the lambda before it returns.
        Track(tracker, [&] { tracker->Initialize(_identifier.Data(), quest); });
    }
}

bool ChapterQuestMonitor::IsAvailable(const Ref<IQuestDefinition>& quest) {
    // Set again for each quest, so the evaluator follows the identifier when that has changed
    // since the last run.
    _availabilityEvaluator.SetSeason(_identifier.Season());
    _availabilityEvaluator.SetChapter(_identifier.Config());
    return _availabilityEvaluator.Evaluate(quest->Config()->AvailabilityRequirements());
}

void ChapterQuestMonitor::OnDestroy() {
    // Ends the wait for the controller, so that one which gets ready later does not call a
    // destroyed monitor. The base then releases the trackers.
    _onInitialized.Dispose();
    TaskMonitor::OnDestroy();
}

} // namespace Quill::FW2
