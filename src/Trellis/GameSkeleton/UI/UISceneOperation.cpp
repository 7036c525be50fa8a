/*
 * Starts a view scene by packing its sender, completion, options and operation into named
 * parameters for the scene manager, which loads it additively.
 */
#include "Trellis/GameSkeleton/UI/UISceneOperation.h"

#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Trellis {

Ref<GameSceneHandle> LoadViewScene(const GameScene& gameScene, std::string_view operation, const Handle<Object>& sender,
                                   const AnyValue& completion, const UIOptions& options) {
    // The keys are the shared constants that the view scene reads them back by.
    const GameSceneParameters parameters = {
        {UISceneParameter::Sender, sender},
        {UISceneParameter::Completion, completion},
        {UISceneParameter::Options, options},
        {UISceneParameter::Operation, operation},
    };
    return GameSceneManager::Instance()->LoadGameScene(gameScene, GameSceneLoadMode::Additive, parameters);
}

} // namespace Quill::Trellis
