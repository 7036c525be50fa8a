#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/PressHold.h"
#include "FW2/Core/Widgets/Windows/AdditiveViews.h"

namespace Quill::FW2 {

class ResultsController;
class ResultsItemListView;
class ResultsOptions;
class ResultsSceneController;

/// The root view of the results screen. It shows a won level's stars, mascot and win panel, or a lost level's banner
/// and lose panel, and then lets the cards come a moment after every piece is in place.
class ResultsRootView final : public AdditiveCanvasView {
public:
    static void Describe(TypeBuilder<ResultsRootView>& type);

    void SetResults(const Ref<ResultsOptions>& options);
    Routine ShowResultsDelayed();
    /// The presentation; it ends when the cards have been told to come.
    Task<> ShowResults();

    Task<> InstantiateWinStars();
    Task<> InstantiateWinVeska();
    Task<> InstantiateWinUI(bool hasWorker);
    Task<> InstantiateLoseBanner();
    Task<> InstantiateLoseUI(bool hasWorker);

    /// The `T` of a new instance of the template under `parent` (this view without one), released with the instance;
    /// nothing without a template or when the instance has no `T`.
    template <class T>
    Task<Handle<T>> InstantiateAndAddReleaseInstance(AssetReference assetRef, Handle<Transform> parent = nullptr) {
        const Handle<SceneObject> instance = co_await InstantiateReleasedInstance(assetRef, parent);
        co_return instance ? instance->GetComponent<T>() : nullptr;
    }

    Routine PublishNoWorkerSequence();
    void ToggleRootObjects(bool active);
    void OnHideResultsContent();

    const Ref<ResultsOptions>& ResultsOptionsShown() const { return _resultsOptions; }

private:
    void OnDestroy() override;
    Task<Handle<SceneObject>> InstantiateReleasedInstance(AssetReference assetRef, Handle<Transform> parent);

    Handle<ResultsSceneController> _resultsSceneController;
    Handle<ResultsController> _resultsController;
    Handle<Transform> _nonUIRoot;
    Handle<Transform> _uiRoot;
    AssetReference _starAssetRef;
    AssetReference _veskaAssetRef;
    AssetReference _winUIAssetRef;
    AssetReference _loseBannerAssetRef;
    AssetReference _loseUIAssetRef;
    Handle<ResultsItemListView> _resultsItemListView;
    Event<> _onAssetsLoaded;
    Event<> _onShowWin;
    Event<> _onShowLose;
    Event<> _onHideResultsContent;
    float _showResultsDelay = 0.0f;
    float _showContentDelay = 2.0f;
    Ref<ResultsOptions> _resultsOptions;
    Subscription _hideResultsDisposable;
    /// The results take no tap for as long as a player takes to see them come: they come at the end of play, when the
    /// player's next tap was aimed at the shop, whose bin and jars lie under Retry and Home, and it would leave them
    /// unread.
    Ref<PressHold> _comingHold;
    static constexpr double ComingHoldSeconds = 0.4;
};

} // namespace Quill::FW2
