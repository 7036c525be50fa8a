/*
 * Shows one tool's cell in the upgrade shop and turns taps on it into shop events. SetCell leads
 * to SetShopUpgradeItemCell, which looks up the tool's data, asks for its icon, then applies the
 * marker, hint, lock and price in that order. The icon arrives through a callback and is checked
 * against the cell held by then, because a container can be handed a new cell at any time. While
 * enabled, the container also listens for level-ups and refreshes itself from the same cell.
 */
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemContainer.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Events/UpgradeShopSignals.h"
#include "FW2/Core/Rewards/Prices/PriceIndicator.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeGameDataProvider.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemCell.h"
#include "FW2/Core/Shop/Upgrades/ToolUpgradeSteps.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopUpgradeItemContainer, UICellContainer);

void ShopUpgradeItemContainer::Describe(TypeBuilder<ShopUpgradeItemContainer>& type) {
    type.Field<&ShopUpgradeItemContainer::_itemIconParent>("itemIconParent")
        .Field<&ShopUpgradeItemContainer::_itemLockedSprite>("itemLockedSprite")
        .Field<&ShopUpgradeItemContainer::_itemPriceIndicator>("itemPriceIndicator")
        .Field<&ShopUpgradeItemContainer::_itemUpgradeButton>("itemUpgradeButton")
        .Field<&ShopUpgradeItemContainer::_itemMaxedIndicator>("itemMaxedIndicator")
        .Field<&ShopUpgradeItemContainer::_itemRecommendedIndicator>("itemRecommendedIndicator")
        .Field<&ShopUpgradeItemContainer::_acquisitionHintTooltip>("acquisitionHintTooltip")
        .Field<&ShopUpgradeItemContainer::_onLockedItemClick>("onLockedItemClick")
        .Method<&ShopUpgradeItemContainer::OnClick>("OnClick")
        .Method<&ShopUpgradeItemContainer::ResolveClicks>("ResolveClicks")
        .Method<&ShopUpgradeItemContainer::OnIconAssetLoaded>("OnIconAssetLoaded")
        .Method<&ShopUpgradeItemContainer::UnlockItem>("UnlockItem")
        .Method<&ShopUpgradeItemContainer::LockItem>("LockItem")
        .Method<&ShopUpgradeItemContainer::SetLockState>("SetLockState");
}

ShopUpgradeItemContainer::ShopUpgradeItemContainer() = default;
ShopUpgradeItemContainer::~ShopUpgradeItemContainer() = default;

void ShopUpgradeItemContainer::OnEnable() {
    // The check keeps a second enable from subscribing twice, which would handle each level-up
    // twice. OnDisable disposes the subscription, so the next enable can make a new one.
    if (!_onItemUpgraded.IsActive()) {
        _onItemUpgraded = UpgradeShopEventBroadcaster::Subscribe(this, &ShopUpgradeItemContainer::OnItemUpgraded);
    }
}

void ShopUpgradeItemContainer::OnDisable() {
    _onItemUpgraded.Dispose();
}

Handle<IUICell> ShopUpgradeItemContainer::Cell() const {
    return _shopCell;
}

void ShopUpgradeItemContainer::SetCell(const Handle<IUICell>& cell) {
    if (const Handle<ShopUpgradeItemCell> item = cell.As<ShopUpgradeItemCell>()) {
        SetShopUpgradeItemCell(Ref<ShopUpgradeItemCell>(item));
    }
}

void ShopUpgradeItemContainer::SetShopUpgradeItemCell(const Ref<ShopUpgradeItemCell>& cell) {
    if (!cell) {
        return;
    }
    // The cell is stored before its icon is requested, because the icon callback compares against
    // _shopCell. The provider must be set before the lookup below, which finds nothing without
    // one.
    _shopCell = cell;
    _gameDataProvider = cell->GameDataProvider();
    GetToolDetailsFromGameDataProvider(cell->Key());
    // Both captures are handles, so a pending icon request keeps neither the container nor the
    // cell alive.
    const Handle<ShopUpgradeItemContainer> self = this;
    const Handle<ShopUpgradeItemCell> shown = cell;
    static_cast<void>(cell->GetIconInstance([self, shown](Handle<ShopUpgradeItemCell>, Handle<SceneObject> icon) {
        if (!self) {
            return;
        }
        // The container may have been given another cell while the icon loaded.
        if (self->_shopCell == shown) {
            self->SetIcon(icon);
        } else {
            self->StashIcon(icon);
        }
    }));
    // Comes before ApplyLock: SetRecommended switches the marker on without regard to the lock,
    // and ApplyLock then hides it again for a locked tool.
    SetRecommended(IsRecommendedTool());
    SetAcquisitionHint(cell->Config()->AcquisitionHint());
    _isUnlocked = cell->IsUnlocked();
    ApplyLock();
    // Runs after ApplyLock, which shows the upgrade button for any unlocked tool; SetPrice then
    // hides the button again once the tool is at its top level. A locked tool gets no price.
    if (_isUnlocked) {
        SetPrice();
    }
}

void ShopUpgradeItemContainer::GetToolDetailsFromGameDataProvider(const std::string& key) {
    // Both are cleared first, so that a lookup without a provider can't leave the details of the
    // previous cell's tool behind.
    _toolDefinition = nullptr;
    _toolSaveData = nullptr;
    if (!_gameDataProvider) {
        return;
    }
    _gameDataProvider->GetToolDefinition(key, _toolDefinition);
    _gameDataProvider->GetToolSaveData(key, _toolSaveData);
}

bool ShopUpgradeItemContainer::IsRecommendedTool() {
    return _gameDataProvider && _shopCell && _gameDataProvider->GetRecommendedItem() == _shopCell->Key();
}

void ShopUpgradeItemContainer::SetIcon(const Handle<SceneObject>& icon) {
    if (_itemIconInstance) {
        StashIcon(_itemIconInstance);
    }
    _itemIconInstance = icon;
    // A null icon is accepted and leaves the slot empty.
    if (!icon) {
        return;
    }
    icon->SetActive(true);
    icon->SetParent(_itemIconParent, Keep::LocalPlacement);
    // The scale is set after the icon has its new parent, so it shows at its parent's size
    // whatever local scale it had before.
    icon->GetTransform()->SetLocalScale(Vec3(1.0f));
}

void ShopUpgradeItemContainer::StashIcon(const Handle<SceneObject>& icon) {
    // The slot is cleared only for the icon it holds. When a late icon of an earlier cell is
    // stashed, the one on show keeps its place.
    if (icon == _itemIconInstance) {
        _itemIconInstance = nullptr;
    }
    if (!icon) {
        return;
    }
    // The cell owns the instance and destroys it; the container only lets it go.
    icon->SetParent(nullptr, Keep::LocalPlacement);
    icon->SetActive(false);
}

void ShopUpgradeItemContainer::SetRecommended(bool isRecommended) {
    _isRecommended = isRecommended;
    if (_itemRecommendedIndicator) {
        _itemRecommendedIndicator->SetActive(isRecommended);
    }
}

void ShopUpgradeItemContainer::SetAcquisitionHint(const LocalizedString& hint) {
    if (_acquisitionHintTooltip && _acquisitionHintTooltip->Tooltip()) {
        _acquisitionHintTooltip->Tooltip()->SetText(hint);
    }
}

// Redraws everything that depends on the lock from _isUnlocked, _isRecommended and the save data.
// Parts that aren't assigned are skipped. It has to run after a change of the flag for the change
// to be seen, as UnlockItem and LockItem do.
void ShopUpgradeItemContainer::ApplyLock() {
    const bool unlocked = _isUnlocked;
    if (_toolSaveData && _itemMaxedIndicator) {
        _itemMaxedIndicator->SetActive(_toolSaveData->Level() > 2 && unlocked);
    }
    const auto show = [](const Handle<SceneObject>& object, bool active) {
        if (object) {
            object->SetActive(active);
        }
    };
    show(_itemUpgradeButton, unlocked);
    show(_itemLockedSprite, !unlocked);
    show(_itemRecommendedIndicator, unlocked && _isRecommended);
    // Hides the icon through its parent, so an icon that arrives while the tool is locked stays
    // hidden too.
    show(_itemIconParent, unlocked);
}

void ShopUpgradeItemContainer::SetPrice() {
    // A tool without save data is priced as level 1.
    const int level = _toolSaveData ? _toolSaveData->Level() : 1;
    // At the top level there is no next step to price: the badge takes the button's place and the
    // indicator isn't touched.
    if (level >= ToolUpgradeSteps::MaxLevel) {
        if (_itemUpgradeButton) {
            _itemUpgradeButton->SetActive(false);
        }
        if (_itemMaxedIndicator) {
            _itemMaxedIndicator->SetActive(true);
        }
        return;
    }
    const PriceList prices = ToolUpgradeSteps::MainPrices(_shopCell ? _shopCell->Config() : nullptr, level,
                                                          _gameDataProvider ? _gameDataProvider->Balance() : nullptr);
    // Only the first price is shown, even if the step has several. An empty list leaves the
    // indicator as it was.
    if (!prices.empty() && _itemPriceIndicator) {
        _itemPriceIndicator->SetPrice(prices.front());
    }
}

void ShopUpgradeItemContainer::UnlockItem() {
    _isUnlocked = true;
    ApplyLock();
}

void ShopUpgradeItemContainer::LockItem() {
    _isUnlocked = false;
    ApplyLock();
}

void ShopUpgradeItemContainer::OnClick(const Ref<UIButtonClickEvent>& e) {
    // Resolved before the lock is looked at, so that a tap on a locked tool is resolved as well.
    ResolveClicks(e);
    if (!_isUnlocked) {
        _onLockedItemClick.Raise();
        return;
    }
    OnUpgradeShopItemClickedEventData clicked;
    // The event carries an owning reference, so the cell outlives the handlers even if they finish
    // later, as the one that opens the detail window does.
    clicked._cellData = Ref<ShopUpgradeItemCell>(_shopCell);
    UpgradeShopEventBroadcaster::Publish(clicked);
}

void ShopUpgradeItemContainer::ResolveClicks(const Ref<UIButtonClickEvent>& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
}

void ShopUpgradeItemContainer::OnItemUpgraded(const OnUpgradeDetailWindowLevelUpEventData& e) {
    // Done before the key is compared, because the recommendation belongs to the whole shop: a
    // level-up of one tool may move the marker to or from a container that shows another.
    SetRecommended(IsRecommendedTool());
    if (!_shopCell || e.itemNameKey != _shopCell->Key()) {
        return;
    }
    const Handle<ShopUpgradeItemContainer> self = this;
    // Asks the cell again, since the icon depends on the tool's level.
    static_cast<void>(_shopCell->GetIconInstance([self](Handle<ShopUpgradeItemCell>, Handle<SceneObject> icon) {
        if (self) {
            self->SetIcon(icon);
        }
    }));
    SetPrice();
}

void ShopUpgradeItemContainer::OnIconAssetLoaded() {
    // The group sits on the container's own object, so this makes the whole container opaque, not
    // just the icon. Without a group nothing happens.
    if (const Handle<CanvasGroup> group = GetObject()->GetComponent<CanvasGroup>()) {
        group->SetAlpha(1.0f);
    }
}

std::string ShopUpgradeItemContainer::ReuseIdentifier() const {
    return ShopUpgradeItemCell::ReuseIdentifier;
}

void ShopUpgradeItemContainer::SetReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error("ShopUpgradeItemCell's ReuseIdentifier can't be set to " + reuseIdentifier + ".");
}

Vec2 ShopUpgradeItemContainer::GetTargetSize(const Handle<IUICell>& /*cell*/, const Handle<IUIStyle>& /*style*/) const {
    return Size();
}

Vec2 ShopUpgradeItemContainer::GetTargetPivot(const Handle<IUICell>& /*cell*/,
                                              const Handle<IUIStyle>& /*style*/) const {
    return Pivot();
}

UIEdgeSize ShopUpgradeItemContainer::GetTargetPadding(const Handle<IUICell>& /*cell*/,
                                                      const Handle<IUIStyle>& /*style*/) const {
    return Padding();
}

void ShopUpgradeItemContainer::OnShow() {
    GetObject()->SetActive(true);
}

void ShopUpgradeItemContainer::OnHide() {
    GetObject()->SetActive(false);
}

} // namespace Quill::FW2
