#include "FW2/Core/Onboarding/Tutorial/TutorialSceneController.h"

#include "Engine/Async/Wait.h"
#include "Engine/Scene/SceneObject.h"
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
                                            WhileAlive(this, [this, screen = options->LessonScreen()] {
                                                _beginning.Stop();
                                                _beginning = StartRoutine(BeginOverItsScreen(screen));
                                            }));
}

bool TutorialSceneController::LiesRightOver(const Handle<GameSceneInstance>& screen) const {
    const Handle<GameSceneManager> manager = GameSceneManager::Instance();
    if (!manager) {
        return true;
    }
    const int count = manager->GetLoadedGameSceneInstanceCount();
    return manager->GetLoadingGameSceneInstanceCount() == 0 && count >= 2 &&
           manager->LeafGameSceneInstance() == GetGameSceneInstance() &&
           manager->GetLoadedGameSceneInstanceAtIndex(count - 2) == screen;
}

Routine TutorialSceneController::BeginOverItsScreen(Handle<GameSceneInstance> screen) {
    // A screen can open over the lesson's in the frames before this one was there to take the taps: a lesson begun
    // then would point into what that screen covers. It stands aside, so that the screen can be used and closed, and
    // begins once nothing but itself lies over its own screen.
    if (screen && !LiesRightOver(screen)) {
        const Handle<SceneObject> shown = View() ? View()->GetObject() : nullptr;
        if (shown) {
            shown->SetActive(false);
        }
        co_await WaitUntil([this, screen] { return !screen || LiesRightOver(screen); });
        // What the screen opened went with it.
        co_await NextFrame();
        if (shown) {
            shown->SetActive(true);
        }
    }
    if (_tutorialSequenceController) {
        _tutorialSequenceController->StartTutorialSequence();
    }
}

} // namespace Quill::FW2
