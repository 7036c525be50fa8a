#include "FW2/Core/Roster/LevelUps/CharacterSequenceSceneController.h"

#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"
#include "Trellis/GameSkeleton/ProgressHandle.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/ViewScenes/UISceneOperation.h"

namespace Quill::FW2 {

void CharacterSequenceSceneController::LoadScene(const Ref<LevelUpUISceneOptions>& options, Action<> callback) {
    GameSceneParameters parameters = ParametersFor(options);
    parameters.emplace_back(UISceneParameter::Operation, std::string(UISceneOperation::Present));
    const Ref<GameSceneHandle> load = GameSceneManager::Instance()->LoadGameScene(
        GameScene::CharacterSequence, GameSceneLoadMode::Additive, std::move(parameters));
    if (!load || !callback) {
        return;
    }
    load->Completed().First().Subscribe(load, [callback](const Ref<ProgressHandle>&) { callback(); });
}

} // namespace Quill::FW2
