/*
 * Registers the upgrade shop's controller and opens its scene. The options travel as scene
 * parameters through GameSceneManager, and the controller reads them back through the lookup in
 * its base class.
 */
#include "FW2/Core/AppServices/Screens/ShopUpgradeUISceneController.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/ViewScenes/UISceneOperation.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopUpgradeUISceneController, UIViewSceneControllerWithOptions<ShopUpgradeUISceneOptions>);

void ShopUpgradeUISceneController::Describe(TypeBuilder<ShopUpgradeUISceneController>& type) {
    type.Base<UIViewSceneControllerWithOptions<ShopUpgradeUISceneOptions>>();
}

void ShopUpgradeUISceneController::LoadShopUpgradeUISceneAsActive(const Ref<ShopUpgradeUISceneOptions>& options) {
    GameSceneParameters parameters = ParametersFor(options);
    // The operation is added to the options' parameters, so that one list carries both. The list
    // is moved into the call below and must not be used afterwards.
    parameters.emplace_back(UISceneParameter::Operation, std::string(UISceneOperation::Present));
    GameSceneManager::Instance()->LoadGameScene(GameScene::ShopUpgradeUI, GameSceneLoadMode::AdditiveActive,
                                                std::move(parameters));
}

} // namespace Quill::FW2
