/*
 * Fills the window that presents a tool's new level. Initialize sets the tool, looks up its saved
 * record and then draws icon, bullets, rows, name and number from the level found there.
 * ShopDetailWindow calls it before raising the level, so this pass shows the old state without
 * effects. SetIcon, SetLevelBullets and SetAttributeContainers are registered by name and read the
 * level or its record anew, so a call after the raise draws the new one. Icon and rows load
 * without being waited for.
 */
#include "FW2/Core/Shop/Upgrades/ShopItemUpgradeWindow.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Events/UpgradeShopSignals.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeAttributeContainer.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopItemUpgradeWindow, ShopToolWindow);
QUILL_REGISTER(ShopItemIcon, BaseBehaviour);

void ShopItemUpgradeWindow::Describe(TypeBuilder<ShopItemUpgradeWindow>& type) {
    using Self = ShopItemUpgradeWindow;
    // The casts pick one overload each, because the address of an overloaded method is ambiguous
    // without a target type; both go in under the same name.
    type.Field<&Self::_upgradeText>("upgradeText")
        .Field<&Self::_upgradeIcon>("upgradeIcon")
        .Field<&Self::_itemLevel>("itemLevel")
        .Field<&Self::_upgradeIconPosition>("upgradeIconPosition")
        .Method<&Self::SetIcon>("SetIcon")
        .Method<&Self::SetLevelBullets>("SetLevelBullets")
        .Method<&Self::SetAttributeContainers>("SetAttributeContainers")
        .Method<static_cast<void (Self::*)(const Handle<ShopUpgradeAttributeContainer>&, bool)>(
            &Self::SetUpgradeValueActive)>("SetUpgradeValueActive")
        .Method<static_cast<void (Self::*)(const Handle<ShopUpgradeAttributeContainer>&)>(
            &Self::SetUpgradeValueActive)>("SetUpgradeValueActive")
        .Method<&Self::OnClose>("OnClose");
}

ShopItemUpgradeWindow::ShopItemUpgradeWindow() = default;
ShopItemUpgradeWindow::~ShopItemUpgradeWindow() = default;

// Puts the text's x back to 0 and the icon back to its start at each enable, so that whatever
// moved them before, the window opens from the same layout. The text keeps its y.
void ShopItemUpgradeWindow::OnEnable() {
    if (_upgradeText) {
        _upgradeText->SetAnchoredPosition(Vec2(0.0f, _upgradeText->AnchoredPosition().y));
    }
    if (_upgradeIcon) {
        _upgradeIcon->SetAnchoredPosition(_upgradeIconPosition);
    }
}

void ShopItemUpgradeWindow::Initialize(const Ref<ShopUpgradeItemCell>& cell,
                                       const Ref<IToolDefinition>& toolDefinition) {
    _itemCell = cell;
    _toolDefinition = toolDefinition;
    LookUpToolSaveData();
    SetVariableComponents(false, false);
    SetInfo();
}

void ShopItemUpgradeWindow::SetInfo() {
    _toolLevel = Level();
    if (_itemWindowName && Config()) {
        _itemWindowName->SetStringReference(Config()->FullName());
    }
    if (_itemLevel) {
        // The raise has not happened yet: a tool going from level 1 to 2 has _toolLevel 1 here and
        // shows 2.
        _itemLevel->SetText(Format("{0}", _toolLevel + 1));
        _itemLevel->ResizeToPreferredWidth();
    }
}

void ShopItemUpgradeWindow::SetVariableComponents(bool /*hasSaveData*/, bool isAnimating) {
    SetIcon();
    SetLevelBullets(isAnimating);
    SetAttributeContainers(false);
}

void ShopItemUpgradeWindow::SetIcon() {
    static_cast<void>(LoadIcon());
}

void ShopItemUpgradeWindow::PlaceIcon(const Handle<SceneObject>& icon) {
    icon->GetTransform()->SetLocalPosition(Vec3(0.0f, 120.0f, 0.0f));
    icon->GetTransform()->SetLocalScale(Vec3(1.5f));
}

void ShopItemUpgradeWindow::SetLevelBullets(bool isAnimating) {
    ApplyLevelBullets(isAnimating);
}

void ShopItemUpgradeWindow::SetAttributeContainers(bool isValueActive) {
    const std::vector<Ref<IToolAttribute>> attributes = Attributes();
    if (attributes.empty()) {
        HideAttributeRows();
        return;
    }
    // The rows are shown at once while their values may still be loading, unlike in
    // FillAttributeRows, which waits for the first row.
    static_cast<void>(FillRow(_attributeContainer1, attributes.front(), isValueActive));
    ShowRow(_attributeContainer1, true);
    if (attributes.size() < 2) {
        ShowRow(_attributeContainer2, false);
        return;
    }
    static_cast<void>(FillRow(_attributeContainer2, attributes[1], isValueActive));
    ShowRow(_attributeContainer2, attributes[1]->Key() != HiddenAttributeKey);
}

// The arguments are copies because SetAttributeContainers returns, and its attribute list goes,
// while this may still be waiting. After the wait only those copies are used, and the row is
// checked again since it may have been destroyed meanwhile.
Task<> ShopItemUpgradeWindow::FillRow(Handle<ShopUpgradeAttributeContainer> row, Ref<IToolAttribute> attribute,
                                      bool isValueActive) {
    if (!row) {
        co_return;
    }
    co_await row->Initialize(_toolSaveData, attribute);
    if (row) {
        row->SetUpgradeValueActive(isValueActive);
    }
}

void ShopItemUpgradeWindow::SetUpgradeValueActive(const Handle<ShopUpgradeAttributeContainer>& container,
                                                  bool isActive) {
    if (container) {
        container->SetUpgradeValueActive(isActive);
    }
}

void ShopItemUpgradeWindow::SetUpgradeValueActive(const Handle<ShopUpgradeAttributeContainer>& container) {
    SetUpgradeValueActive(container, true);
}

// Releases the icon and the rows' assets but publishes nothing; the close event comes from the
// detail window.
void ShopItemUpgradeWindow::OnClose() {
    ReleaseWindowAssets();
}

void ShopItemIcon::Describe(TypeBuilder<ShopItemIcon>& type) {
    type.Method<&ShopItemIcon::ShopItemIconLoaded>("ShopItemIconLoaded");
}

void ShopItemIcon::ShopItemIconLoaded() {
    UpgradeShopEventBroadcaster::Publish(OnUpgradeShopItemLoadedEventData{});
}

} // namespace Quill::FW2
