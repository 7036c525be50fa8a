/*
 * Shows a grid container as a chest: its key progress, the reward icons of its tooltip, its
 * unlocking and the redraw of the grid afterwards. Data comes from the level list provider,
 * reached through a cell, and UpdateChestData pushes it into the widgets. Reward icons load
 * asynchronously and collect in _rewardIconList, which is emptied before a new set is loaded. Once
 * the chest mark has to move on, ReloadHiddenCellsAfterAnim passes it to the next locked cell and
 * then fills that cell's container.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton/AnimatedSkeleton.h"
#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

// The widgets changed are those of the container held by the given cell, which need not be the
// container this is called on. A cell without a container of this type is left alone.
void VenueLevelContainer::UpdateChestData(const Handle<VenueLevelCell>& chestCell) {
    if (!chestCell || !chestCell->IsChest() || !chestCell->LevelDataProvider()) {
        return;
    }
    const Handle<VenueLevelContainer> chest = chestCell->Container().As<VenueLevelContainer>();
    if (!chest) {
        return;
    }
    const Handle<ChapterLevelListDataProvider>& provider = chestCell->LevelDataProvider();
    chest->SetChestActive();
    chest->SetKeyProgressText(provider->ChestRewardKeyQuantity(), provider->ChestRewardKeyPrice());
    chest->UpdateChestTooltipRewards(provider->GetCurrentChestRewards());
}

void VenueLevelContainer::SetChestActive() {
    if (_chestObjectParent) {
        // The scale goes to zero before the object is activated, so it does not appear at its old
        // size. This method does not scale it back up itself.
        _chestObjectParent->GetTransform()->SetLocalScale(Vec3(0.0f));
        _chestObjectParent->SetActive(true);
    }
    if (_unlockFeedback) {
        _unlockFeedback->Play();
    }
    SetShown(_venueLevelObjectParent, false);
}

void VenueLevelContainer::SetKeyProgressText(int currentValue, int maxValue) {
    const std::string text = AmountText::Ratio(currentValue, maxValue);
    if (_keyProgressText) {
        _keyProgressText->SetText(text);
    }
    if (_keyProgressBar) {
        // A chest without a price shows an empty bar rather than a division by zero.
        const float progress = maxValue == 0 ? 0.0f : static_cast<float>(currentValue) / static_cast<float>(maxValue);
        _keyProgressBar->SetProgress(progress, text);
    }
    // Reaching the price swaps the still icon for the animated chest: 12 of 12 does, 11 of 12 does
    // not. With a price of 0, holding 0 keys already counts as reached.
    if (currentValue >= maxValue) {
        SetShown(_chestIcon, false);
        SetShown(_chestSkeletonAnimation.As<Component>(), true);
    }
}

// An icon may already be gone by other means, so each handle is tested before it is destroyed.
// Clearing the list keeps dead handles from piling up across refreshes.
void VenueLevelContainer::DestroyRewardIcons() {
    for (const Handle<SceneObject>& icon : _rewardIconList) {
        if (icon) {
            Destroy(icon);
        }
    }
    _rewardIconList.clear();
}

void VenueLevelContainer::UpdateChestTooltipRewards(const std::optional<RewardList>& rewards) {
    // No list at all leaves the tooltip as it is, while an empty list goes on and clears the
    // icons.
    if (!rewards) {
        return;
    }
    DestroyRewardIcons();
    SetShown(_tooltipRewardAmountText, false);
    // Only the first reward is looked at. It must name a chest of the catalog, and the icons shown
    // are those of that chest's own rewards.
    const Ref<ChestConfig> chest = rewards->empty() ? nullptr : StorePackedAsset(rewards->front());
    DestroyRewardIcons();
    _rewardIconList.shrink_to_fit();
    if (!chest) {
        return;
    }
    for (const Ref<IRewardDefinition>& reward : chest->Rewards()) {
        const Ref<IDataConfig> content = reward ? reward->UntypedContent() : nullptr;
        AssetReference icon;
        if (const Ref<ResourceConfig> resource = content.As<ResourceConfig>()) {
            const Ref<ISkinConfig> skin = resource->GetDefaultOrFirstSkin();
            if (!skin) {
                // The break ends the whole loop, so icons already requested still appear but the
                // rewards after this one get none.
                Log::Error("null skin");
                break;
            }
            skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon);
        } else if (const Ref<PowerUpConfig> powerUp = content.As<PowerUpConfig>()) {
            const Ref<ISkinConfig> skin = powerUp->GetDefaultOrFirstSkin();
            if (!skin) {
                Log::Error("null skin");
                break;
            }
            skin->TryGetAssetForType(Constants::PowerUpAssetType::ChestRewardIcon, icon);
        }
        // Content that is neither a resource nor a power-up leaves the reference unset, and
        // LoadIconAsset then skips it.
        LoadIconAsset(icon);
    }
}

// Finds the chest by the key of the reward's config. The result is null when a link on the way is
// absent or when the key belongs to a definition of another type.
Ref<ChestConfig> VenueLevelContainer::StorePackedAsset(const Ref<IRewardDefinition>& reward) const {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    if (!reward || !reward->Config() || !gameConfig || !gameConfig->Content()) {
        return nullptr;
    }
    const Ref<RewardPackCatalog> catalog = gameConfig->Content()->RewardPacks();
    if (!catalog) {
        return nullptr;
    }
    // A first reward that names no chest of the catalog leaves the tooltip without icons.
    const Ref<ChestDefinition> chest = catalog->GetDefinition(reward->Config()->Key()).As<ChestDefinition>();
    return chest ? chest->Config() : nullptr;
}

void VenueLevelContainer::LoadIconAsset(const AssetReference& reference) {
    if (!reference.IsSet()) {
        return;
    }
    // The task is not awaited, so the loop over the rewards goes on at once. Icons therefore join
    // the list in the order their loads finish, which may differ from the order of the rewards.
    static_cast<void>(LoadIcon(AssetReference(reference.Id())));
}

Task<> VenueLevelContainer::LoadIcon(AssetReference reference) {
    const AssetOperationOf<SceneObject> loading =
        reference.InstantiateAsync({.parent = _tooltipRewardParent ? _tooltipRewardParent : GetObject()});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> spawned = co_await loading;
    if (!spawned) {
        co_return;
    }
    // The container can be destroyed while the icon loads. The new instance then has no owner to
    // clean it up, so it is destroyed here and the list is not touched.
    if (!IsAlive()) {
        Destroy(spawned);
        co_return;
    }
    _rewardIconList.push_back(spawned);
    spawned->SetActive(true);
}

Task<> VenueLevelContainer::UnlockChest() {
    if (_didChestUnlock) {
        co_return;
    }
    // Set before the wait, so that a second call during the animation returns at once instead of
    // presenting the reward twice.
    _didChestUnlock = true;
    if (_chestSkeletonAnimation) {
        _chestSkeletonAnimation->Tracks()->SetAnimation(0, "activate", false);
    }
    // The handle is taken before the wait and tested after it, because no member may be touched if
    // the container was destroyed meanwhile.
    const Handle<VenueLevelContainer> self(this);
    co_await Delay(1000);
    if (!self) {
        co_return;
    }
    // Listeners are told while _didChestUnlock is still set, so one that calls UnlockChest from
    // its handler has no effect. The flag is cleared next, which lets the same container unlock a
    // later chest.
    _onChestUnlockComplete.Raise();
    _didChestUnlock = false;
    if (_cell && _cell->LevelDataProvider()) {
        _cell->LevelDataProvider()->PresentChestReward();
    }
    UpdateKeyBubble();
}

void VenueLevelContainer::UpdateHiddenCells() {
    if (_cell && _cell->LevelDataProvider()) {
        _cell->LevelDataProvider()->UpdateHiddenCells();
    }
}

void VenueLevelContainer::ReloadHiddenCellsAfterAnim() {
    if (!_cell) {
        return;
    }
    const Handle<VenueLevelDataSource>& dataSource = _cell->LevelDataSource();
    if (!dataSource) {
        return;
    }
    dataSource->ReloadLevelDataCells();
    if (const Handle<ChapterLevelListDataProvider>& provider = _cell->LevelDataProvider()) {
        // This takes the chest mark off this cell before IsChest is read below, so the cell turns
        // back into a level unless it is itself the next chest.
        dataSource->UpdateNextChestCell(provider->LockedChestIndex(), _cell);
    }
    if (!_cell->IsChest()) {
        SetShown(_venueLevelObjectParent, true);
        SetShown(_chestObjectParent, false);
    }
    // The lock is open, but the level behind it is played only once the level in front of it is won, as the list
    // opened again shows it.
    if (_cell->VenueLevelData().LevelData() && _cell->IsPlayable()) {
        UnlockLevel();
    } else {
        LockLevel();
    }
    // The chest cell is searched for again because the mark has just moved. When no chest is left
    // the search gives null, and UpdateChestData returns without a change.
    UpdateChestData(dataSource->GetCurrentChestCell());
}

} // namespace Quill::FW2
