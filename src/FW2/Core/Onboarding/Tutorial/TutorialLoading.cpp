/*
 * Stateless helpers: most look up the save, the active tutorial state or the scene manager afresh
 * on each call and fall back to a plain answer when it is absent. ReleaseMark alone changes shared
 * state. The controller that SceneControllerOf finds, null included, can go straight into
 * WhenInitialized. OptionsFor builds a new options object from the tutorial's own script.
 */
#include "FW2/Core/Onboarding/Tutorial/TutorialLoading.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2::TutorialLoading {

Ref<IPlayerOnboardingData> Onboarding() {
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    return playerData ? playerData->Onboarding() : nullptr;
}

bool IsTutorialCompleted(std::string_view key) {
    const Ref<IPlayerOnboardingData> onboarding = Onboarding();
    return onboarding && onboarding->IsTutorialCompleted(key);
}

void ReleaseMark(std::string_view key) {
    std::string active;
    const Handle<TutorialActiveState> state = TutorialActiveState::Instance();
    // The comparison protects a newer tutorial: with "B" active, releasing "A" changes nothing. An
    // empty key is turned away first, so it can never match an empty active name.
    if (!key.empty() && state && state->TryGetActiveTutorialState(active) && active == key) {
        state->ToggleTutorialState(false, "");
    }
}

bool IsScreenInFront(const Component& element) {
    const Handle<GameSceneManager> manager = GameSceneManager::Instance();
    const Handle<GameSceneInstance> own = GameSceneUtility::GetOwningGameSceneInstance(element);
    if (!manager || !own) {
        return true;
    }
    // A screen that is still loading already counts as lying in front, so being the leaf is not
    // enough while the loading count is above zero.
    return manager->GetLoadingGameSceneInstanceCount() == 0 && manager->LeafGameSceneInstance() == own;
}

Handle<GameSceneController> SceneControllerOf(const Component& element) {
    if (const Handle<GameSceneController> owner = GameSceneUtility::GetOwningGameSceneController(element)) {
        return owner;
    }
    // Reached when the element belongs to no game scene. Instances without a controller are passed
    // over, and null comes back when none has one.
    const Handle<GameSceneManager> manager = GameSceneManager::Instance();
    const int count = manager ? manager->GetLoadedGameSceneInstanceCount() : 0;
    for (int index = 0; index < count; ++index) {
        const Handle<GameSceneInstance> instance = manager->GetLoadedGameSceneInstanceAtIndex(index);
        if (instance && instance->GetGameSceneController()) {
            return instance->GetGameSceneController();
        }
    }
    return nullptr;
}

Subscription WhenInitialized(const Component& element, const Handle<GameSceneController>& controller,
                             Action<Handle<GameSceneController>> then) {
    if (!controller) {
        return {};
    }
    // A controller that is already initialised may not report it again, so the callback runs here,
    // before the function returns, and the subscription handed back is empty.
    if (controller->IsInitialized()) {
        then(controller);
        return {};
    }
    return controller->OnInitializedAsObservable().First().Subscribe(element.GetObject(), std::move(then));
}

Ref<TutorialSceneControllerOptions> OptionsFor(const Ref<ITutorialSequenceDefinition>& tutorial, bool isContextual) {
    const Ref<TutorialSceneControllerOptions> options = New<TutorialSceneControllerOptions>();
    options->SetTutorialSequenceDefinition(tutorial);
    options->SetIsContextualTutorial(isContextual);
    // Without a definition, config or script, the gameplay and save flags keep the defaults of the
    // new options object.
    const Ref<TutorialSequenceConfig> config = tutorial ? tutorial->Config() : nullptr;
    if (config && config->TutorialSequence()) {
        options->SetIsGameplayTutorial(config->TutorialSequence()->isGameplayTutorial);
        options->SetSaveOnSequenceEnd(config->TutorialSequence()->saveOnSequenceEnd);
    }
    return options;
}

} // namespace Quill::FW2::TutorialLoading
