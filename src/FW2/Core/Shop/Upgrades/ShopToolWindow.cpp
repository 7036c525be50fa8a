/*
 * Holds what the shop's tool windows share: the tool, its cell and its saved record, and the
 * drawing of icon, level bullets, bar and attribute rows from them. A derived window sets
 * _toolDefinition and _itemCell, calls LookUpToolSaveData and only then the drawing methods, since
 * these take the level from the record. LoadIcon hands the finished icon to the derived PlaceIcon,
 * and ReleaseWindowAssets gives up the icon and the rows' assets when the window closes.
 */
#include "FW2/Core/Shop/Upgrades/ShopToolWindow.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Shop/Upgrades/LevelBullet.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeAttributeContainer.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeGameDataProvider.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemCell.h"
#include "FW2/Core/Shop/Upgrades/ToolUpgradeSteps.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopToolWindow, BaseBehaviour);

void ShopToolWindow::Describe(TypeBuilder<ShopToolWindow>& type) {
    type.Field<&ShopToolWindow::_gameDataProvider>("gameDataProvider")
        .Field<&ShopToolWindow::_itemWindowIconImageParent>("itemWindowIconImageParent")
        .Field<&ShopToolWindow::_itemWindowName>("itemWindowName")
        .Field<&ShopToolWindow::_levelBullet1>("levelBullet1")
        .Field<&ShopToolWindow::_levelBullet2>("levelBullet2")
        .Field<&ShopToolWindow::_levelBullet3>("levelBullet3")
        .Field<&ShopToolWindow::_levelBar>("levelBar")
        .Field<&ShopToolWindow::_itemIconWindowDefault>("itemIconWindowDefault")
        .Field<&ShopToolWindow::_itemIconWindowMaxed>("itemIconWindowMaxed")
        .Field<&ShopToolWindow::_attributeContainer1>("attributeContainer1")
        .Field<&ShopToolWindow::_attributeContainer2>("attributeContainer2")
        .Method<&ShopToolWindow::OnCloseButtonClicked>("OnCloseButtonClicked")
        .Method<&ShopToolWindow::ResolveClicks>("ResolveClicks");
}

ShopToolWindow::ShopToolWindow() = default;
ShopToolWindow::~ShopToolWindow() = default;

// Bullet states by level: 1 gives 2, 1, 0 with the bar half full; 2 gives 2, 2, 1 with the bar
// full; 3, as the top level, gives 3, 3, 3 and the final colour. A level of 0 would give the third
// bullet -1, which leaves its images unchanged.
ShopToolWindow::LevelDisplay ShopToolWindow::LevelDisplayFor(int level) {
    const bool isMaxed = level == ToolUpgradeSteps::MaxLevel;
    return {.bullet1 = level > 2 ? 3 : 2,
            .bullet2 = level < 1 ? 1 : level,
            .bullet3 = isMaxed ? 3 : level - 1,
            .barFill = level > 1 ? 1.0f : 0.5f,
            .isFinal = isMaxed};
}

// A tool without a saved record counts as level 1.
int ShopToolWindow::Level() const {
    return _toolSaveData ? _toolSaveData->Level() : 1;
}

Ref<ToolConfig> ShopToolWindow::Config() const {
    return _toolDefinition ? _toolDefinition->Config() : nullptr;
}

std::vector<Ref<IToolAttribute>> ShopToolWindow::Attributes() const {
    const Ref<ToolConfig> config = Config();
    return config ? config->Attributes() : std::vector<Ref<IToolAttribute>>();
}

void ShopToolWindow::LookUpToolSaveData() {
    // Cleared first, so that a failed lookup does not leave the previous tool's record, whose
    // level LevelUp would then raise.
    _toolSaveData = nullptr;
    if (_gameDataProvider && _toolDefinition) {
        _gameDataProvider->GetToolSaveData(_toolDefinition->Key(), _toolSaveData);
    }
}

// Only settles the click; releasing the window's assets is up to OnClose of the derived windows.
void ShopToolWindow::OnCloseButtonClicked(const Ref<UIButtonClickEvent>& e) {
    ResolveClicks(e);
}

void ShopToolWindow::ResolveClicks(const Ref<UIButtonClickEvent>& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
}

Task<> ShopToolWindow::LoadIcon() {
    if (_itemWindowIconInstance) {
        Destroy(_itemWindowIconInstance);
        _itemWindowIconInstance = nullptr;
    }
    if (!_itemCell) {
        co_return;
    }
    // Icons are listed from level 1 at index 0, so level 2 takes index 1. A list too short for the
    // level leaves the window without an icon.
    const int index = _toolSaveData ? Level() - 1 : 0;
    const std::vector<AssetReference>& icons = _itemCell->IconAssetRef();
    if (!HasIndex(icons, index) || !At(icons, index).IsSet()) {
        co_return;
    }
    const Handle<SceneObject> icon = co_await At(icons, index).InstantiateAsync();
    if (!icon) {
        co_return;
    }
    // The window may have been destroyed during the load; the new icon then has no window to sit
    // in and goes too.
    if (!IsAlive()) {
        Destroy(icon);
        co_return;
    }
    // An earlier load that finished late would otherwise stay behind the new icon for good.
    if (_itemWindowIconInstance) {
        Destroy(_itemWindowIconInstance);
    }
    _itemWindowIconInstance = icon;
    icon->SetActive(true);
    // Parented before PlaceIcon, whose position and scale are relative to the parent.
    icon->SetParent(_itemWindowIconImageParent, Keep::LocalPlacement);
    PlaceIcon(icon);
}

void ShopToolWindow::ApplyLevelBullets(bool isAnimating) {
    const LevelDisplay display = LevelDisplayFor(Level());
    const std::pair<Handle<LevelBullet>, int> bullets[] = {
        {_levelBullet1, display.bullet1}, {_levelBullet2, display.bullet2}, {_levelBullet3, display.bullet3}};
    for (const auto& [bullet, state] : bullets) {
        if (bullet) {
            bullet->SetState(state, isAnimating);
        }
    }
    if (_levelBar) {
        _levelBar->SetBarValue(display.barFill);
        _levelBar->SetBarColor(display.isFinal);
    }
    ShowObject(_itemIconWindowDefault, !display.isFinal);
    ShowObject(_itemIconWindowMaxed, display.isFinal);
}

Task<> ShopToolWindow::FillAttributeRows(bool awaitSecond) {
    const std::vector<Ref<IToolAttribute>> attributes = Attributes();
    if (attributes.empty()) {
        HideAttributeRows();
        co_return;
    }
    if (_attributeContainer1) {
        // The first row is waited for before it is switched on, so that a hidden row does not come
        // up with an earlier tool's values.
        co_await _attributeContainer1->Initialize(_toolSaveData, attributes.front());
        if (!IsAlive()) {
            co_return;
        }
    }
    ShowRow(_attributeContainer1, true);
    if (attributes.size() < 2) {
        ShowRow(_attributeContainer2, false);
        co_return;
    }
    const Ref<IToolAttribute>& second = attributes[1];
    if (_attributeContainer2) {
        const Task<> filling = _attributeContainer2->Initialize(_toolSaveData, second);
        // With awaitSecond false the second row is shown while its values may still be on the way.
        if (awaitSecond) {
            co_await filling;
        }
    }
    // A second attribute with the hidden key is still filled, but its row stays off.
    ShowRow(_attributeContainer2, second->Key() != HiddenAttributeKey);
}

void ShopToolWindow::HideAttributeRows() {
    // Both rows, or the second would go on showing the previous tool's attribute.
    ShowRow(_attributeContainer1, false);
    ShowRow(_attributeContainer2, false);
}

void ShopToolWindow::ShowRow(const Handle<ShopUpgradeAttributeContainer>& row, bool shown) {
    if (row) {
        row->GetObject()->SetActive(shown);
    }
}

void ShopToolWindow::ReleaseWindowAssets() {
    for (const Handle<ShopUpgradeAttributeContainer>& row : {_attributeContainer1, _attributeContainer2}) {
        if (row) {
            row->ReleaseAssets();
        }
    }
    if (_itemWindowIconInstance) {
        // Released while the instance still exists, then destroyed; the cleared handle keeps a
        // second close from releasing it twice.
        AssetOperation::ReleaseInstance(_itemWindowIconInstance);
        Destroy(_itemWindowIconInstance);
        _itemWindowIconInstance = nullptr;
    }
}

void ShopToolWindow::ShowObject(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace Quill::FW2
