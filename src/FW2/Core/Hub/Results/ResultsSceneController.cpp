/*
 * Connects the results scene to its outcome and its exits. On initialisation the record is read
 * from the scene's options and given to the root view, and retry, home and the end of the win
 * outro are each subscribed to close the scene. The loader adds the level scene below as a second
 * listener to the same three exits. All these subscriptions are kept by the screen's controller
 * and end with it.
 */
#include "FW2/Core/Hub/Results/ResultsSceneController.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/Hub/Results/ResultsController.h"
#include "FW2/Core/Hub/Results/ResultsRootView.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsSceneController, UINavigationStackViewSceneController);
QUILL_REGISTER(ResultsSceneLoader, GameSceneLoaderWithOptionsOf<ResultsSceneController, ResultsOptions>);

void ResultsSceneController::Describe(TypeBuilder<ResultsSceneController>& type) {
    type.Field<&ResultsSceneController::_controller>("controller")
        .Field<&ResultsSceneController::_resultsOptions>("resultsOptions")
        .Tagged<&ResultsSceneController::Initialize>("Initialize", GameSceneInitializationPhase::OnObjectsLoaded)
        .Method<&ResultsSceneController::Dismiss>("Dismiss");
}

void ResultsSceneController::Initialize() {
    Ref<ResultsOptions> options;
    // The result is not tested: without options the record stays null, and the root view then ends
    // its presentation without showing a piece.
    TryGetOptionsFromParams(options);
    if (const Handle<ResultsRootView> root = View().As<ResultsRootView>()) {
        root->SetResults(options);
    }
    _disposables += OnRetryAsObservable().Subscribe(this, &ResultsSceneController::Dismiss);
    _disposables += OnHomeAsObservable().Subscribe(this, &ResultsSceneController::Dismiss);
    _disposables += OnWinOutroAsObservable().Subscribe(this, &ResultsSceneController::Dismiss);
    SetInitialized();
}

// The inner call goes to the base class overload that takes the raw options. The test for an empty
// list must come before front(), and the last test turns down a first entry that holds a null
// record.
bool ResultsSceneController::TryGetOptionsFromParams(Ref<ResultsOptions>& options) const {
    UIOptions passed;
    if (!HasGameSceneInstance() || !TryGetOptionsFromParams(passed) || passed.empty()) {
        return false;
    }
    return passed.front().TryGet(options) && options;
}

Ref<ResultsOptions> ResultsSceneController::GetOptions() const {
    Ref<ResultsOptions> options;
    return TryGetOptionsFromParams(options) ? options : _resultsOptions;
}

void ResultsSceneController::Dismiss() {
    Log::Info("Dismiss called");
    UnloadScene();
}

Observable<> ResultsSceneController::OnRetryAsObservable() const {
    // An unset controller gives a default Observable, so Initialize and HandExitsTo can subscribe
    // without testing for it.
    return _controller ? _controller->OnRetryAsObservable() : Observable<>();
}

Observable<> ResultsSceneController::OnHomeAsObservable() const {
    return _controller ? _controller->OnHomeAsObservable() : Observable<>();
}

Observable<> ResultsSceneController::OnWinOutroAsObservable() const {
    return _controller ? _controller->OnWinOutroAsObservable() : Observable<>();
}

// The subscriptions go into this screen's own list, so the level stops hearing the exits when
// OnDestroy clears it. Each call adds three more, so it is meant to be called once for a level.
void ResultsSceneController::HandExitsTo(const Handle<VenueGameplaySceneController>& level) {
    // After the screen's own subscriptions, so that it has begun to close when the level hears the exit.
    _disposables += OnWinOutroAsObservable().Subscribe(level.Get(), &VenueGameplaySceneController::OnWinOutro);
    _disposables += OnHomeAsObservable().Subscribe(level.Get(), &VenueGameplaySceneController::OnHome);
    _disposables += OnRetryAsObservable().Subscribe(level.Get(), &VenueGameplaySceneController::OnRetry);
}

void ResultsSceneController::OnDestroy() {
    UINavigationStackViewSceneController::OnDestroy();
    _disposables.Clear();
}

void ResultsSceneLoader::OnLoadSceneCompleted(const OnSceneLoadedEventData& loaded) {
    // The cast gives null when the scene that owns the loader is not a level. The screen's exits
    // then only close the screen.
    const Handle<VenueGameplaySceneController> level =
        GameSceneUtility::GetOwningGameSceneController(*this).As<VenueGameplaySceneController>();
    // The level is connected before the base class handles the completed load.
    if (level && loaded.gameSceneController) {
        loaded.gameSceneController->HandExitsTo(level);
    }
    GameSceneLoaderWithOptionsOf::OnLoadSceneCompleted(loaded);
}

} // namespace Quill::FW2
