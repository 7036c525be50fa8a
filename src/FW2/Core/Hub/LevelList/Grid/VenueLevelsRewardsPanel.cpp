/*
 * Builds the list of rewards that the selected level's current variant pays. A selection runs
 * UpdateRewardsContent, which loads the item template if needed, destroys the old items and
 * instantiates one per reward of the four accepted kinds; the item then fills in its amount and
 * starts loading its icon. Both loads are asynchronous, so the code after an await checks that its
 * object is still alive. OnDisable gives the template back, and the next selection loads it again.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsRewardsPanel.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelRewardItem, BaseBehaviour);
QUILL_REGISTER(VenueLevelsRewardsPanel, VenueLevelsPanel);

void VenueLevelRewardItem::Describe(TypeBuilder<VenueLevelRewardItem>& type) {
    type.Field<&VenueLevelRewardItem::_iconRoot>("iconRoot").Field<&VenueLevelRewardItem::_amountText>("amountText");
}

void VenueLevelRewardItem::UpdateContents(const Ref<IRewardConfig>& config, int amount) {
    if (config) {
        // Only a config whose content is a resource is kept and can get an icon; for others the
        // item still shows the amount.
        if (const Ref<ResourceConfig> resource = config->Content().As<ResourceConfig>()) {
            _rewardConfig = config;
            AssetReference icon;
            const Ref<ISkinConfig> skin = resource->GetDefaultSkin();
            if (skin && skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon)) {
                LoadIconAsset(icon);
            }
        }
    }
    if (_amountText) {
        _amountText->SetText(AmountText::Figure(amount));
    }
}

Task<> VenueLevelRewardItem::LoadIconAsset(AssetReference reference) {
    if (!reference.IsSet()) {
        co_return;
    }
    const AssetOperationOf<SceneObject> loading =
        reference.InstantiateAsync({.parent = _iconRoot ? _iconRoot : GetObject()});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> icon = co_await loading;
    // The item can be destroyed while its icon loads, for instance by the next selection; the icon
    // is then destroyed here.
    if (icon && !IsAlive()) {
        Destroy(icon);
    }
}

void VenueLevelsRewardsPanel::Describe(TypeBuilder<VenueLevelsRewardsPanel>& type) {
    type.Field<&VenueLevelsRewardsPanel::_venueLevelRewardItemRoot>("venueLevelRewardItemRoot")
        .Field<&VenueLevelsRewardsPanel::_rewardItemAssetRef>("rewardItemAssetRef");
}

void VenueLevelsRewardsPanel::SetObservables(const VenueLevelDataStream& levelDataChanged) {
    _venueLevelDataChanged.Dispose();
    _venueLevelDataChanged = levelDataChanged.Subscribe(
        this, [this](const Handle<VenueLevelCell>& cell) { static_cast<void>(UpdateRewardsContent(cell)); });
}

// The cell is taken by value because the coroutine can suspend below and outlive the reference its
// caller holds.
Task<> VenueLevelsRewardsPanel::UpdateRewardsContent(Handle<VenueLevelCell> cell) {
    if (!_isRewardItemLoaded) {
        // Requests that arrive during the load find the operation here and await the same one
        // instead of starting a second.
        if (!_rewardItemHandle) {
            _rewardItemHandle = _rewardItemAssetRef.LoadSeparatelyAsync<SceneObject>();
        }
        const Handle<SceneObject> loaded = co_await *_rewardItemHandle;
        if (!IsAlive()) {
            co_return;
        }
        // A request made while the template was on its way finds it loaded.
        if (!_isRewardItemLoaded) {
            _rewardItemTemplate = loaded;
            _isRewardItemLoaded = true;
        }
    }
    // Clearing comes after the await, and nothing suspends from here on, so when two requests
    // waited for the same load, the later one replaces the earlier one's items instead of adding
    // to them.
    for (const Handle<SceneObject>& item : _instantiatedRewardItems) {
        Destroy(item);
    }
    _instantiatedRewardItems.clear();
    // The old items are gone by now, so a null cell or a missing variant leaves the panel empty.
    if (!cell || !_rewardItemTemplate) {
        co_return;
    }
    const Ref<LevelVariant> variant = cell->GetCurrentLevelVariant();
    if (!variant) {
        co_return;
    }
    for (const Ref<IRewardDefinition>& reward : variant->Rewards()) {
        const Ref<IRewardConfig> config = reward ? reward->Config() : nullptr;
        // Keys and the other kinds show on the level cells and the chest instead.
        if (!config.Is<CoinRewardConfig>() && !config.Is<GemRewardConfig>() && !config.Is<ManaRewardConfig>() &&
            !config.Is<AppetizerRewardConfig>()) {
            continue;
        }
        const Handle<SceneObject> item = Instantiate(_rewardItemTemplate, {.parent = _venueLevelRewardItemRoot});
        item->SetActive(true);
        _instantiatedRewardItems.push_back(item);
        if (const Handle<VenueLevelRewardItem> rewardItem = item->GetComponent<VenueLevelRewardItem>()) {
            rewardItem->UpdateContents(config, reward->Quantity());
        }
    }
}

void VenueLevelsRewardsPanel::OnDisable() {
    if (_rewardItemHandle) {
        _rewardItemHandle->Release();
        _rewardItemHandle.reset();
    }
    _rewardItemTemplate = nullptr;
    _isRewardItemLoaded = false;
}

} // namespace Quill::FW2
