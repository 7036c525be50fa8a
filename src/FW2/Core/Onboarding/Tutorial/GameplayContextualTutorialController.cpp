/*
 * Hands the steps of a contextual tutorial to the level when the bound loader asks for it to be
 * played. The loader's signal brings its options, their definition's key selects among the
 * configured assets, and a match is published as a queue event.
 */
#include "FW2/Core/Onboarding/Tutorial/GameplayContextualTutorialController.h"

#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Onboarding/Tutorial/ContextualTutorialSceneLoader.h"

namespace Quill::FW2 {

QUILL_REGISTER(GameplayContextualTutorialController, BaseBehaviour);

void GameplayContextualTutorialController::Describe(TypeBuilder<GameplayContextualTutorialController>& type) {
    type.Field<&GameplayContextualTutorialController::_contextualTutorialConfigs>("contextualTutorialConfigs")
        .Field<&GameplayContextualTutorialController::_contextualTutorialSceneLoader>("contextualTutorialSceneLoader");
}

void GameplayContextualTutorialController::OnEnable() {
    if (_contextualTutorialSceneLoader) {
        _playTutorialDispoable = _contextualTutorialSceneLoader->OnPlayContextualTutorialAsObservable().Subscribe(
            this, &GameplayContextualTutorialController::OnPlayTutorial);
    }
}

void GameplayContextualTutorialController::OnDisable() {
    _playTutorialDispoable.Dispose();
}

void GameplayContextualTutorialController::OnPlayTutorial(const Handle<ContextualTutorialSceneLoader>& loader) {
    // The conditional yields a temporary Ref, which the const reference keeps alive until the
    // method ends.
    const Ref<TutorialSceneControllerOptions>& options = loader ? loader->GetOptions() : nullptr;
    // Overwritten even with null, so a signal without options cannot replay the previous tutorial.
    _definition = options ? options->TutorialSequenceDefinition() : nullptr;
    DoNextStep();
}

void GameplayContextualTutorialController::DoNextStep() {
    if (!_definition) {
        return;
    }
    for (const Handle<GameplayContextualTutorialSequenceConfigAsset>& asset : _contextualTutorialConfigs) {
        // The loop goes on after a match, so two assets with the same key publish two queues.
        if (!asset || asset->Key() != _definition->Key()) {
            continue;
        }
        const Ref<OnTutorialQueueEventData> queue = New<OnTutorialQueueEventData>();
        queue->SetKey(asset->Key());
        queue->isLast = true;
        queue->steps.assign(asset->Data()->TutorialSequence().begin(), asset->Data()->TutorialSequence().end());
        // Published as the interface's Ref, the type under which the event is sent.
        GameSessionEventBroadcaster::Publish(Ref<ITutorialQueueEventData>(queue));
    }
}

} // namespace Quill::FW2
