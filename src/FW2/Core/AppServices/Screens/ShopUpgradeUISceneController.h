#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"

#include <string_view>

namespace Quill::FW2 {

/// The tool-upgrade shop of one chapter, opened over the current screen.
class ShopUpgradeUISceneController final : public UIViewSceneControllerWithOptions<ShopUpgradeUISceneOptions> {
public:
    static constexpr std::string_view OptionsParamsKey = ShopUpgradeUISceneOptions::ParamKey;

    static void Describe(TypeBuilder<ShopUpgradeUISceneController>& type);

    /// Opens the shop as the active scene, over what is open.
    static void LoadShopUpgradeUISceneAsActive(const Ref<ShopUpgradeUISceneOptions>& options);
};

} // namespace Quill::FW2
