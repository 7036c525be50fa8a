#pragma once

#include "Engine/Core/Math.h"
#include "FW2/Core/Shop/Upgrades/ShopToolWindow.h"

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class IToolAttribute;
/// The window that a tool's level-up opens over its detail window. It is filled before the level is raised, so it
/// first shows the tool as it was, with the new level's number; its presentation then redraws the raised level.
class ShopItemUpgradeWindow final : public ShopToolWindow {
public:
    static void Describe(TypeBuilder<ShopItemUpgradeWindow>& type);

    ShopItemUpgradeWindow();
    ~ShopItemUpgradeWindow() override;

    void Initialize(const Ref<ShopUpgradeItemCell>& cell, const Ref<IToolDefinition>& toolDefinition);
    void SetInfo();
    void SetVariableComponents(bool hasSaveData, bool isAnimating);
    void SetIcon();
    void SetLevelBullets(bool isAnimating);
    void SetAttributeContainers(bool isValueActive);
    void SetUpgradeValueActive(const Handle<ShopUpgradeAttributeContainer>& container, bool isActive);
    /// Shows the next value and its arrow.
    void SetUpgradeValueActive(const Handle<ShopUpgradeAttributeContainer>& container);
    void OnClose();

    int ToolLevel() const { return _toolLevel; }

private:
    void OnEnable() override;
    void PlaceIcon(const Handle<SceneObject>& icon) override;
    Task<> FillRow(Handle<ShopUpgradeAttributeContainer> row, Ref<IToolAttribute> attribute, bool isValueActive);

    Handle<RectTransform> _upgradeText;
    Handle<RectTransform> _upgradeIcon;
    Handle<Text> _itemLevel;
    Vec2 _upgradeIconPosition{-331.9998f, 32.0f};
    int _toolLevel = 0;
};

/// Sits on a tool's icon and tells the shop that the icon has come up.
class ShopItemIcon final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ShopItemIcon>& type);

    void ShopItemIconLoaded();
};

} // namespace Quill::FW2
