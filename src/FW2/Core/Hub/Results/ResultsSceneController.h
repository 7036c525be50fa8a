#pragma once

#include "FW2/Core/AppServices/SceneLoading/GameSceneLoaderWithOptions.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "Trellis/GameSkeleton/UI/ViewScenes/UIViewSceneController.h"

namespace Quill::FW2 {

class ResultsController;
class VenueGameplaySceneController;

/// The controller of the results screen. It hands the level's outcome to the root view, and closes the screen on
/// each of its exits: retry, home and the end of the win outro.
///
/// The outcome travels as the first of the screen's "options", so the screen is opened by a push or a present.
class ResultsSceneController final : public UINavigationStackViewSceneController {
public:
    static void Describe(TypeBuilder<ResultsSceneController>& type);

    /// The screen's own initialisation step.
    void Initialize();
    /// False when the scene carries no results record first among its options.
    bool TryGetOptionsFromParams(Ref<ResultsOptions>& options) const;
    /// The record that the scene was opened with, or else the one that content gives.
    Ref<ResultsOptions> GetOptions() const;
    void Dismiss();

    Observable<> OnRetryAsObservable() const;
    Observable<> OnHomeAsObservable() const;
    Observable<> OnWinOutroAsObservable() const;

    const Handle<ResultsController>& Controller() const { return _controller; }

    /// Retry restarts the level, Home and the end of the win outro leave it, for as long as this screen is open.
    void HandExitsTo(const Handle<VenueGameplaySceneController>& level);

private:
    using UINavigationStackViewSceneController::TryGetOptionsFromParams;

    void OnDestroy() override;

    Handle<ResultsController> _controller;
    Ref<ResultsOptions> _resultsOptions;
    Subscriptions _disposables;
};

/// Opens the results screen over the level that has just ended, with that level's outcome, and hands the screen's
/// exits to the level scene that it lies in.
class ResultsSceneLoader final : public GameSceneLoaderWithOptionsOf<ResultsSceneController, ResultsOptions> {
protected:
    void OnLoadSceneCompleted(const OnSceneLoadedEventData& loaded) override;
};

} // namespace Quill::FW2
