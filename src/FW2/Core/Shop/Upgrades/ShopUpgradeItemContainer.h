#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

namespace Quill::FW2 {

class PriceIndicator;
class ShopUpgradeGameDataProvider;
class ShopUpgradeItemCell;
class TooltipSource;
struct OnUpgradeDetailWindowLevelUpEventData;

/// One tool in the upgrade shop's grid: its icon at its level, the price of its next step or the maxed badge, a lock,
/// the recommended marker and a tooltip that says how the tool is won. A tap on an unlocked tool opens its detail
/// window; every level-up in the shop redraws the marker, and the upgraded tool's icon and price.
class ShopUpgradeItemContainer final : public UICellContainer, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<ShopUpgradeItemContainer>& type);

    ShopUpgradeItemContainer();
    ~ShopUpgradeItemContainer() override;

    Handle<IUICell> Cell() const override;
    /// Takes only a `ShopUpgradeItemCell`; anything else, nothing included, is ignored.
    void SetCell(const Handle<IUICell>& cell) override;
    void SetShopUpgradeItemCell(const Ref<ShopUpgradeItemCell>& cell);
    void GetToolDetailsFromGameDataProvider(const std::string& key);

    void SetIcon(const Handle<SceneObject>& icon);
    void StashIcon(const Handle<SceneObject>& icon);
    void SetRecommended(bool isRecommended);
    void SetAcquisitionHint(const LocalizedString& hint);
    void ApplyLock();
    void SetPrice();
    void UnlockItem();
    void LockItem();
    void SetLockState(bool unlocked) { _isUnlocked = unlocked; }
    bool IsUnLocked() const { return _isUnlocked; }
    bool IsRecommended() const { return _isRecommended; }

    void OnClick(const Ref<UIButtonClickEvent>& e);
    void ResolveClicks(const Ref<UIButtonClickEvent>& e);
    void OnItemUpgraded(const OnUpgradeDetailWindowLevelUpEventData& e);
    void OnIconAssetLoaded();

    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    std::string ReuseIdentifier() const override;
    /// Refused with an error: every container of the shop is pooled under one identifier.
    void SetReuseIdentifier(const std::string& reuseIdentifier) override;
    /// Its own measures, whatever the cell and style.
    Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    Vec2 GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    UIEdgeSize GetTargetPadding(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsRecommendedTool();

    Handle<ShopUpgradeGameDataProvider> _gameDataProvider;
    Ref<IToolDefinition> _toolDefinition;
    Ref<IToolSaveData> _toolSaveData;
    bool _isRecommended = false;
    bool _isUnlocked = false;
    Handle<SceneObject> _itemIconParent;
    Handle<SceneObject> _itemIconInstance;
    Handle<SceneObject> _itemLockedSprite;
    Handle<PriceIndicator> _itemPriceIndicator;
    Handle<SceneObject> _itemUpgradeButton;
    Handle<SceneObject> _itemMaxedIndicator;
    Handle<SceneObject> _itemRecommendedIndicator;
    Handle<TooltipSource> _acquisitionHintTooltip;
    Event<> _onLockedItemClick;
    Subscription _onItemUpgraded;
    /// The cell shown; the data source owns it.
    Handle<ShopUpgradeItemCell> _shopCell;
};

} // namespace Quill::FW2
