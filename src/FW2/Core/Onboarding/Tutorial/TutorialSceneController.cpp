#include "FW2/Core/Onboarding/Tutorial/TutorialSceneController.h"

#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Onboarding/Dialogue/TutorialDialogueSequenceController.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSequenceController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialSceneController,
               UnloadsOnDismiss<UIViewSceneControllerWithOptions<TutorialSceneControllerOptions>>);

void TutorialSceneController::Describe(TypeBuilder<TutorialSceneController>& type) {
    type.Field<&TutorialSceneController::_dialogueSequenceController>("dialogueSequenceController")
        .Field<&TutorialSceneController::_tutorialSequenceController>("tutorialSequenceController")
        .Method<&TutorialSceneController::LoadSequenceAssets>("LoadSequenceAssets");
}

void TutorialSceneController::LoadAndPresentTutorialScene(const Ref<TutorialSceneControllerOptions>& options) {
    GameSceneManager::Instance()->LoadGameScene(GameScene::Tutorial, GameSceneLoadMode::Additive,
                                                ParametersFor(options));
}

Task<> TutorialSceneController::LoadSequenceAssets(Ref<TutorialSceneControllerOptions> options) {
    if (!options || !options->TutorialSequenceDefinition()) {
        co_return;
    }
    _tutorial = options->TutorialSequenceDefinition();
    co_await _tutorialSequenceController->LoadTutorialSequence(this, options->IsGameplayTutorial(), _tutorial,
                                                               options->SaveOnSequenceEnd());
    if (!IsAlive() || _tutorialSequenceController->IsReleased()) {
        co_return;
    }
    // The first step waits for the speakers of the lines, so that its line can show at once.
    _dialogueSequenceController->LoadAssets(_tutorial->Config()->TutorialSequence(), this,
                                            [sequence = _tutorialSequenceController] {
                                                if (sequence) {
                                                    sequence->StartTutorialSequence();
                                                }
                                            });
}

} // namespace Quill::FW2
