/*
 * Presents the outcome of a level, won or lost, from the record it is given. SetResults stores the
 * record and starts a routine that waits, then loads the pieces for that outcome under the UI and
 * non-UI roots and shows the roots. When all the pieces have loaded, a second delay runs and an
 * event is broadcast that the panels take as their signal to go on. The loading is asynchronous
 * and the view can be destroyed meanwhile, so code after a wait checks that it is still alive
 * before it uses members.
 */
#include "FW2/Core/Hub/Results/ResultsRootView.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Hub/Results/ResultsCharacterViews.h"
#include "FW2/Core/Hub/Results/ResultsController.h"
#include "FW2/Core/Hub/Results/ResultsItemListView.h"
#include "FW2/Core/Hub/Results/ResultsLoseUIView.h"
#include "FW2/Core/Hub/Results/ResultsSceneController.h"
#include "FW2/Core/Hub/Results/ResultsStarView.h"
#include "FW2/Core/Hub/Results/ResultsWinUIView.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Save/Progress/ChapterLoadoutData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsRootView, AdditiveCanvasView);

void ResultsRootView::Describe(TypeBuilder<ResultsRootView>& type) {
    type.Field<&ResultsRootView::_resultsSceneController>("resultsSceneController")
        .Field<&ResultsRootView::_resultsController>("resultsController")
        .Field<&ResultsRootView::_nonUIRoot>("nonUIRoot")
        .Field<&ResultsRootView::_uiRoot>("uiRoot")
        .Field<&ResultsRootView::_starAssetRef>("starAssetRef")
        .Field<&ResultsRootView::_veskaAssetRef>("veskaAssetRef")
        .Field<&ResultsRootView::_winUIAssetRef>("winUIAssetRef")
        .Field<&ResultsRootView::_loseBannerAssetRef>("loseBannerAssetRef")
        .Field<&ResultsRootView::_loseUIAssetRef>("loseUIAssetRef")
        .Field<&ResultsRootView::_resultsItemListView>("resultsItemListView")
        .Field<&ResultsRootView::_onAssetsLoaded>("onAssetsLoaded")
        .Field<&ResultsRootView::_onShowWin>("onShowWin")
        .Field<&ResultsRootView::_onShowLose>("onShowLose")
        .Field<&ResultsRootView::_onHideResultsContent>("onHideResultsContent")
        .Field<&ResultsRootView::_showResultsDelay>("showResultsDelay")
        .Field<&ResultsRootView::_showContentDelay>("showContentDelay");
}

// The record must be stored before the routine starts, since ShowResults reads it from the member.
// A null record is accepted: the routine still runs and ShowResults ends at its first check.
void ResultsRootView::SetResults(const Ref<ResultsOptions>& options) {
    _resultsOptions = options;
    StartRoutine(ShowResultsDelayed());
}

Routine ResultsRootView::ShowResultsDelayed() {
    co_await WaitSeconds(_showResultsDelay);
    // The task is not awaited, so this routine ends while the pieces may still be loading.
    static_cast<void>(ShowResults());
}

Task<> ResultsRootView::ShowResults() {
    if (!_resultsOptions || !_resultsOptions->LevelResult()) {
        // Nothing to show: the screen stays as content left it.
        co_return;
    }
    Ref<IChapterSaveData> chapterData;
    // The lookup fills chapterData, so it must come first in the chain. A chapter without a
    // loadout counts as having no workers. The flag is only passed on to the panels and the item
    // list; the sequence below is the same either way.
    const bool hasWorkers = GameSessionUtility::GetLastVisitedChapterData(chapterData) && chapterData->Loadout() &&
                            chapterData->Loadout()->HasEquippedWorkers();
    const bool success = _resultsOptions->LevelResult()->IsSuccess();
    // Taken before the pieces are requested, so that it covers the start of loading, and extended
    // further down once they are all there.
    _comingHold = PressHold::Take({.longestSeconds = ComingHoldSeconds, .owner = this});

    // Collecting the tasks lets one wait cover them all, so the pieces need not load one after
    // another.
    std::vector<Task<>> pieces;
    if (success) {
        pieces.push_back(InstantiateWinStars());
        pieces.push_back(InstantiateWinVeska());
        pieces.push_back(InstantiateWinUI(hasWorkers));
        ToggleRootObjects(true);
        _onShowWin.Raise();
    } else {
        pieces.push_back(InstantiateLoseBanner());
        pieces.push_back(InstantiateLoseUI(hasWorkers));
        ToggleRootObjects(true);
        _onShowLose.Raise();
    }
    if (_resultsItemListView) {
        _resultsItemListView->Initialize(this, success);
    }
    _onAssetsLoaded.Raise();
    // The handle is a single subscription, not a list, and is given up in OnDestroy.
    _hideResultsDisposable =
        GameSessionEventBroadcaster::Subscribe<HideResultsContentEventData>(this, [this] { OnHideResultsContent(); });

    // Both panels subscribe to the worker event while their pieces are being set up, so the event
    // must not be published before this wait is over.
    co_await WhenAll(std::move(pieces));
    if (!IsAlive()) {
        co_return;
    }
    // The moment counts from when the panel stands, however long it took to load.
    _comingHold->Extend(ComingHoldSeconds);
    StartRoutine(PublishNoWorkerSequence());
}

Task<> ResultsRootView::InstantiateWinStars() {
    const Handle<ResultsStarView> stars =
        co_await InstantiateAndAddReleaseInstance<ResultsStarView>(_starAssetRef, _nonUIRoot);
    // The handle is null when the template is unset or has no such component; the rating is then
    // simply not shown.
    if (stars && IsAlive()) {
        stars->SetResults(_resultsOptions->LevelResult()->StarNumber());
    }
}

Task<> ResultsRootView::InstantiateWinVeska() {
    // It starts by itself.
    co_await InstantiateAndAddReleaseInstance<ResultsVeskaView>(_veskaAssetRef, _nonUIRoot);
}

Task<> ResultsRootView::InstantiateWinUI(bool hasWorker) {
    // The local reference keeps the record alive across the wait below, even if the view goes or
    // its member is replaced.
    const Ref<ResultsOptions> options = _resultsOptions;
    // Points gained during play and the reward add up: 12 gained in the level and a first reward
    // of 5 give 17, and a second reward of 3 is ignored. A null reward is skipped without ending
    // the search.
    int proficiencyGained = options->LevelProgress() ? options->LevelProgress()->WorkerPPGained() : 0;
    // Only the first proficiency reward counts, as the level's saved progress has it.
    for (const Ref<IRewardDefinition>& reward : options->LevelResult()->Rewards()) {
        if (reward && reward->Config().Is<WorkerPPRewardConfig>()) {
            proficiencyGained += GrantedQuantity(*reward);
            break;
        }
    }
    const Handle<ResultsWinUIView> winUI =
        co_await InstantiateAndAddReleaseInstance<ResultsWinUIView>(_winUIAssetRef, _uiRoot);
    if (!winUI || !IsAlive()) {
        co_return;
    }
    winUI->SetCanvas(this);
    // The panel gets its canvas first and is fully initialised before the item list is given it.
    winUI->Initialize(_resultsController, _resultsItemListView, options, hasWorker, proficiencyGained, this);
    if (!_resultsItemListView) {
        co_return;
    }
    // The item list needs the finished panel, so its loading starts only now. It is not awaited,
    // so the wait in ShowResults does not cover the cards.
    static_cast<void>(_resultsItemListView->LoadWinAssets(options, _resultsController, winUI, _resultsSceneController));
    // The callback holds a raw pointer to the panel, so it is tied to the panel's life through
    // WhileAlive.
    _resultsItemListView->AddEventOnEndCardComplete(
        WhileAlive(winUI.Get(), [panel = winUI.Get()] { panel->OnRewardShowComplete(); }));
}

Task<> ResultsRootView::InstantiateLoseBanner() {
    // It starts by itself.
    co_await InstantiateAndAddReleaseInstance<ResultsLoseBannerView>(_loseBannerAssetRef, _nonUIRoot);
}

Task<> ResultsRootView::InstantiateLoseUI(bool hasWorker) {
    const Ref<ResultsOptions> options = _resultsOptions;
    if (_resultsItemListView) {
        // Unlike the win cards, these need nothing from the panel, so their loading is started
        // before the panel's and is likewise not awaited.
        static_cast<void>(_resultsItemListView->LoadLoseAssets(options->LevelResult(), hasWorker));
    }
    const Handle<ResultsLoseUIView> loseUI =
        co_await InstantiateAndAddReleaseInstance<ResultsLoseUIView>(_loseUIAssetRef, _uiRoot);
    if (loseUI && IsAlive()) {
        loseUI->Initialize(_resultsController, options->LevelProgress(), options->LevelResult());
    }
}

// Both parameters are taken by value because a coroutine can outlive the arguments of its caller.
Task<Handle<SceneObject>> ResultsRootView::InstantiateReleasedInstance(AssetReference assetRef,
                                                                       Handle<Transform> parent) {
    // An unset template is allowed: that piece ends with null and the others still load.
    if (!assetRef.IsSet()) {
        co_return nullptr;
    }
    const AssetOperationOf<SceneObject> loading =
        assetRef.InstantiateAsync({.parent = parent ? parent->GetObject() : GetObject()});
    // The release is registered before the wait, so it does not depend on this coroutine being
    // resumed.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    co_return co_await loading;
}

// Runs for each result shown, with workers or without. The star view and the lose panel both wait
// for this event: the stars start their intros on it, and the lose panel starts its coins or
// releases the content.
Routine ResultsRootView::PublishNoWorkerSequence() {
    co_await WaitSeconds(_showContentDelay);
    GameSessionEventBroadcaster::Publish(OnHideWorkerEndEventData{});
}

// The roots and the canvas are each optional, and the canvas object is switched as well as the
// roots because it is looked up separately from them.
void ResultsRootView::ToggleRootObjects(bool active) {
    if (_nonUIRoot) {
        _nonUIRoot->GetObject()->SetActive(active);
    }
    if (_uiRoot) {
        _uiRoot->GetObject()->SetActive(active);
    }
    if (const Handle<Canvas> canvas = GetCanvas()) {
        canvas->GetObject()->SetActive(active);
    }
}

void ResultsRootView::OnHideResultsContent() {
    _onHideResultsContent.Raise();
}

void ResultsRootView::OnDestroy() {
    // Ended before the base class tears down, so that the handler cannot raise an event on a view
    // that is partly gone.
    _hideResultsDisposable.Dispose();
    AdditiveCanvasView::OnDestroy();
}

} // namespace Quill::FW2
