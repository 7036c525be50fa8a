/*
 * Opens the upgrade shop's scene and joins its controller to its view. Both static loaders go
 * through one helper and differ only in the load mode. Once the scene's objects are there, the
 * controller introduces itself to the view and then runs the inherited step.
 */
#include "FW2/Core/Shop/Upgrades/ShopUpgradeUISceneController.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeUI.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/UISceneOperation.h"

namespace Quill::FW2 {

namespace {

// The options travel as scene parameters, with the Present operation added last, so both load
// modes ask for the same presentation.
void LoadShop(const Ref<ShopUpgradeUISceneOptions>& options, GameSceneLoadMode loadMode) {
    GameSceneParameters parameters = ParametersFor(options);
    parameters.emplace_back(UISceneParameter::Operation, std::string(UISceneOperation::Present));
    GameSceneManager::Instance()->LoadGameScene(GameScene::ShopUpgradeUI, loadMode, std::move(parameters));
}

} // namespace

QUILL_REGISTER(ShopUpgradeUISceneController,
               UnloadsOnDismiss<UIViewSceneControllerWithOptions<ShopUpgradeUISceneOptions>>);

void ShopUpgradeUISceneController::Describe(TypeBuilder<ShopUpgradeUISceneController>& type) {
    type.Field<&ShopUpgradeUISceneController::_shopUpgradeUI>("shopUpgradeUI")
        .Method<&ShopUpgradeUISceneController::OnAssetsLoaded>("OnAssetsLoaded");
}

void ShopUpgradeUISceneController::LoadShopUpgradeUISceneAsActive(const Ref<ShopUpgradeUISceneOptions>& options) {
    LoadShop(options, GameSceneLoadMode::AdditiveActive);
}

void ShopUpgradeUISceneController::LoadShopUpgradeUIScene(const Ref<ShopUpgradeUISceneOptions>& options) {
    LoadShop(options, GameSceneLoadMode::Additive);
}

void ShopUpgradeUISceneController::OnSceneObjectsLoaded() {
    if (_shopUpgradeUI) {
        // Done before the base step, so the view already knows its controller when that step runs.
        _shopUpgradeUI->AssignSceneController(this);
    }
    UnloadsOnDismiss::OnSceneObjectsLoaded();
}

void ShopUpgradeUISceneController::OnAssetsLoaded() {
    // The qualified name skips the override above. A plain call would dispatch to it and hand the
    // controller over again.
    UnloadsOnDismiss::OnSceneObjectsLoaded();
}

} // namespace Quill::FW2
