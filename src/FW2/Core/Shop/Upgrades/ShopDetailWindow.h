#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Events/Event.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Shop/Upgrades/ShopToolWindow.h"

#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class ResourceIndicator;
class ShopItemUpgradeWindow;

/// The window of one tool in the upgrade shop: its name, description, icon, level and attributes, and the price and
/// fame of its next step. Its upgrade button pays the price, raises the tool's level, claims the step's rewards and
/// saves; a player short of coins gets the not-enough-coins popup, whose gem exchange runs the upgrade again.
///
/// Nothing is paid unless the level is raised in the same call, and one shortage popup is open at a time, so a burst
/// of taps pays for one step at most once.
class ShopDetailWindow final : public ShopToolWindow {
public:
    static void Describe(TypeBuilder<ShopDetailWindow>& type);

    /// What the game-session channel hears of an upgrade; quests count it.
    using OnToolUpgraded = Quill::FW2::OnToolUpgraded;

    ShopDetailWindow();
    ~ShopDetailWindow() override;

    Task<> Initialize(Ref<ShopUpgradeItemCell> cell, Ref<IToolDefinition> toolDefinition);
    void SetFixedComponents();
    Task<> SetVariableComponents(bool hasSaveData);
    Task<> SetAttributeContainers();
    void SetPriceAndFameReward();
    Task<> SetIcon();
    void SetLevelBullets();
    void SetMaxParticles();

    void LevelUp();
    /// What the popup's gem exchange calls.
    void PurchaseToolUpgrade();
    void EnableTopGroup(bool enabled);
    void OnFameGranted();
    void OnClose();

    int ItemWindowCoinPrice() const { return _itemWindowCoinPrice; }
    bool FameGranted() const { return _fameGranted; }
    const Handle<SceneObject>& PopUpInstance() const { return _popUpInstance; }

private:
    void PlaceIcon(const Handle<SceneObject>& icon) override;
    /// Loads the shortage popup unless one is loading or open.
    Task<> SpawnNotEnoughCoinsPopUp();
    void OnPopUpLoaded(const Handle<SceneObject>& instance);
    int HeldCoins() const;
    void ClaimStepRewards(const RewardList& rewards);
    void RefreshLevel();

    int _itemWindowCoinPrice = 0;
    Handle<Text> _itemWindowCoinPriceText;
    Handle<Text> _fameRewardText;
    /// What the next step gives beside its fame, such as its experience; hidden when that is all.
    Handle<Text> _furtherRewardsText;
    /// Everything that the step just taken gave, on the level-up window.
    Handle<Text> _grantedRewardsText;
    Handle<LocalizedText> _itemWindowDescription;
    Handle<ShopItemUpgradeWindow> _upgradeWindow;
    Handle<SceneObject> _buttonUpgrade;
    Handle<SceneObject> _buttonMaxed;
    Handle<SceneObject> _maxParticles;
    Handle<SceneObject> _fameRewardFlag;
    std::vector<Handle<SceneObject>> _topGroup;
    Handle<ResourceIndicator> _resourceIndicator;
    Event<> _onWindowInitialized;
    Event<float> _onFameRewardGranted;
    PriceList _prices;
    AssetReference _notEnoughCoinsPopUp;
    Handle<SceneObject> _popUpInstance;
    AssetOperationOf<SceneObject> _spawnHandle;
    int _resourceQuantity = 0;
    int _priceQuantity = 0;
    bool _fameGranted = false;
};

} // namespace Quill::FW2
