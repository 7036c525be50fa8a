#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"

#include <string_view>

namespace Quill::FW2 {

class ShopUpgradeUI;

/// The tool-upgrade shop of one chapter, opened over the current screen. It tells the shop's view who its controller
/// is when the scene's objects are loaded, and unloads the scene when that view is dismissed.
class ShopUpgradeUISceneController final
    : public UnloadsOnDismiss<UIViewSceneControllerWithOptions<ShopUpgradeUISceneOptions>> {
public:
    static constexpr std::string_view OptionsParamsKey = ShopUpgradeUISceneOptions::ParamKey;

    static void Describe(TypeBuilder<ShopUpgradeUISceneController>& type);

    /// Opens the shop as the active scene, over what is open.
    static void LoadShopUpgradeUISceneAsActive(const Ref<ShopUpgradeUISceneOptions>& options);
    /// Opens the shop over what is open, leaving the active scene as it is.
    static void LoadShopUpgradeUIScene(const Ref<ShopUpgradeUISceneOptions>& options);

    /// Runs the view scene's objects-loaded step without telling the shop's view.
    void OnAssetsLoaded();

protected:
    void OnSceneObjectsLoaded() override;

private:
    Handle<ShopUpgradeUI> _shopUpgradeUI;
};

} // namespace Quill::FW2
