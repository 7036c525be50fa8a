#include "FW2/Core/Onboarding/Tutorial/TutorialLoading.h"

#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Data/GameSessionUtility.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2::TutorialLoading {

Ref<IPlayerOnboardingData> Onboarding() {
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    return playerData ? playerData->Onboarding() : nullptr;
}

bool IsTutorialCompleted(std::string_view key) {
    const Ref<IPlayerOnboardingData> onboarding = Onboarding();
    return onboarding && onboarding->IsTutorialCompleted(key);
}

Ref<TutorialSceneControllerOptions> OptionsFor(const Ref<ITutorialSequenceDefinition>& tutorial, bool isContextual) {
    const Ref<TutorialSceneControllerOptions> options = New<TutorialSceneControllerOptions>();
    options->SetTutorialSequenceDefinition(tutorial);
    options->SetIsContextualTutorial(isContextual);
    const Ref<TutorialSequenceConfig> config = tutorial ? tutorial->Config() : nullptr;
    if (config && config->TutorialSequence()) {
        options->SetIsGameplayTutorial(config->TutorialSequence()->isGameplayTutorial);
        options->SetSaveOnSequenceEnd(config->TutorialSequence()->saveOnSequenceEnd);
    }
    return options;
}

} // namespace Quill::FW2::TutorialLoading
