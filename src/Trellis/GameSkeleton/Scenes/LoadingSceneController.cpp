/*
 * Ties the controller's initialisation to its progress indicator. The method tagged with
 * `OnObjectsLoaded` starts the indicator, adds that work to the controller's handle as a
 * dependency, and reports the controller initialised once the indicator is.
 */
#include "Trellis/GameSkeleton/Scenes/LoadingSceneController.h"

namespace Quill::Trellis {

QUILL_REGISTER(LoadingSceneController, GameSceneController);

void LoadingSceneController::Describe(TypeBuilder<LoadingSceneController>& type) {
    type.Field<&LoadingSceneController::_progressIndicator>("progressIndicator")
        .Tagged<&LoadingSceneController::InitializeOnAssetsLoaded>("InitializeOnAssetsLoaded",
                                                                   GameSceneInitializationPhase::OnObjectsLoaded);
}

void LoadingSceneController::InitializeOnAssetsLoaded() {
    if (!_progressIndicator) {
        return;
    }
    // The indicator's start-up takes over the controller's own share of the progress.
    GetHandle()->AddDependency(_progressIndicator->Initialize(), GetHandle()->ProgressWeight(), false);
    // Must follow `AddDependency`, which reads the old weight; zeroed earlier, the indicator would
    // get a share of 0.
    GetHandle()->SetProgressWeight(0.0f, false);
    // The indicator may already be done when `Initialize` returns, so its state is checked before
    // subscribing.
    if (_progressIndicator->IsInitialized()) {
        SetInitialized();
    } else {
        _progressIndicator->OnInitializedAsObservable().Subscribe(this, &LoadingSceneController::SetInitialized);
    }
}

} // namespace Quill::Trellis
