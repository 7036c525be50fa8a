/*
 * Claims a chest from the inventory and plays its opening. TryClaimChest does the whole grant up
 * front: it removes the chest, rolls and claims the contents and stores them in
 * _currentChestRewards, so the animation only reveals what the save already holds.
 * InitializePresentChest then lays out the closed chest, a tap runs OpenChest, and that hands over
 * to OnTapStartUnpack, which ends by calling _onFinishDelegate. The flags _didOpenChest and
 * _isUnpacking keep repeated taps from running a stage twice. The popup can be destroyed during a
 * wait, so the coroutines test IsAlive before they touch its members again.
 */
#include "FW2/Core/Rewards/Popup/RewardPopup.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Rewards/Popup/PatronTokenRewarder.h"
#include "FW2/Core/Rewards/Popup/RewardItemFrame.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/AsyncObjectLoaders.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

#include <cmath>

namespace Quill::FW2 {

namespace {

constexpr float ChestLowerDelay = 0.367f;
constexpr float ChestTappedFirstDelay = 0.15f;
constexpr float ChestTappedSecondDelay = 0.267f;
constexpr float ChestRevealDelay = 0.767f;
constexpr float RevealInterval = 0.7f;
constexpr float ChestOutroDelay = 0.4f;

/// A chance of 0 or less, or none at all, always passes.
bool RandomChance(float chance) {
    // Written as a negated comparison so that NaN passes as well, since NaN > 0 is false.
    if (!(chance > 0.0f)) {
        return true;
    }
    // The comparison is strict: with a chance of 0.25, a draw of 0.2 passes and a draw of 0.25
    // fails.
    return Random::Shared().Value() < chance;
}

// Null when there is no definition or when its config is not an IRewardConfig, so a caller that
// needs the content has to test it.
Ref<IRewardable> ContentOf(const Ref<IRewardDefinition>& definition) {
    const Ref<IRewardConfig> config = definition ? definition->UntypedConfig().As<IRewardConfig>() : nullptr;
    return config ? config->Content() : nullptr;
}

/// What a claimed entry actually granted: a ranged entry's draw, else its quantity.
float GrantedAmount(const Ref<IRewardDefinition>& definition) {
    // Both callers read this after TryClaim has succeeded. A generated quantity of 7 gives 7
    // whatever Quantity() says; a generated quantity of 0 with a Quantity() of 5 gives 5.
    return static_cast<float>(definition->GeneratedQuantity() >= 1 ? definition->GeneratedQuantity()
                                                                   : definition->Quantity());
}

} // namespace

bool RewardPopup::TryClaimChest(const Ref<IUnpackableAssetData>& chest) {
    Ref<RewardPackDefinition> definition;
    // Looked up before the removal, so a chest whose key has no reward pack stays in the
    // inventory.
    if (!GameConfig()->Content()->RewardPacks()->TryGetDefinition(chest->Key(), definition)) {
        return false;
    }
    // The chest is removed before its contents are claimed, so one that cannot be removed grants
    // nothing.
    if (!PlayerSaveData()->Inventory()->TryRemoveAsset(chest)) {
        return false;
    }
    // Emptied before OnChestOpened is published, so a listener that reads CurrentChestRewards()
    // does not take the previous chest's contents for this one's.
    _currentChestRewards = {};
    const Ref<ChestConfig> config = definition->UntypedConfig().As<ChestConfig>();
    if (!config) {
        return false;
    }
    // Told before the contents are claimed, so that a counter that shows them once the chest is tapped can hold its
    // figure as they arrive in the save.
    GameSessionEventBroadcaster::Publish(OnChestOpened{});

    // Collects only what TryClaim accepted. The reveal shows this set and HoldHudBeforeRewards
    // subtracts it from the counters, so an entry that was refused must not get in.
    RewardAmounts granted;
    for (const Ref<IRewardDefinition>& reward : config->Rewards()) {
        const Ref<ChestConfig::ChestRewardDefinition> entry = reward.As<ChestConfig::ChestRewardDefinition>();
        // The roll comes before the claim: a failed roll ends the condition, and nothing is
        // written to the save for that entry.
        if (entry && RandomChance(entry->Chance()) && RewardUtility::TryClaim(reward, _currentChannel)) {
            AddReward(granted, ContentOf(reward), GrantedAmount(reward));
        }
    }
    for (const Ref<ChestConfig::ChestWeightedRewardPool>& pool : config->Pools()) {
        // This chance decides whether the pool is drawn from at all; RollForRewards then picks
        // what comes out of it.
        if (!RandomChance(pool->Chance())) {
            continue;
        }
        ChestConfig::ChestWeightedRewardPool::Draws draws;
        pool->RollForRewards(draws);
        for (const auto& [reward, hits] : draws) {
            const Ref<IRewardable> content = ContentOf(reward);
            // A drawn reward is claimed once with its hits as the amount, so 3 hits make one claim
            // of 3 and not three claims.
            if (content && RewardUtility::TryClaim(content, ToWhole(hits), _currentChannel)) {
                AddReward(granted, content, hits);
            }
        }
    }
    for (const Ref<ChestConfig::ChestRewardCatalog>& catalog : config->Catalogs()) {
        if (!RandomChance(catalog->Chance())) {
            continue;
        }
        // The order of the catalog is its priority, because the first reward that can be claimed
        // ends the search. If the first is refused and the second accepted, the third is not
        // tried.
        for (const Ref<IRewardDefinition>& reward : catalog->RewardDefinitions()) {
            if (RewardUtility::TryClaim(reward, _currentChannel)) {
                AddReward(granted, ContentOf(reward), GrantedAmount(reward));
                break;
            }
        }
    }
    _currentChestRewards = granted;
    // Started after the removal and the claims, so this save covers both. It is not awaited, and
    // the chest is shown without waiting for the disk.
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    InitializePresentChest(chest);
    return true;
}

// Lays out the closed chest and resets the state of the one before. It grants nothing:
// TryClaimChest has already filled _currentChestRewards when it calls this.
void RewardPopup::InitializePresentChest(const Ref<IUnpackableAssetData>& chest) {
    _fromChest = true;
    // Both guards are lowered here, otherwise OnTapOpenChest would ignore the tap on a second
    // chest.
    _didOpenChest = false;
    _isUnpacking = false;
    SetCanvasGroup(_rewardCanvasGroup, 1.0f, true);
    SetShown(_topGroup, false);
    SetShown(_giveTokensGroup, false);
    SetShown(_gridLayout ? _gridLayout->GetObject() : nullptr, false);
    SetShown(_confirmButton, false);
    SetShown(_remainingRewardsText, false);
    SetShown(_textTap, true);
    SetShown(_chestGroup, true);
    GetObject()->SetActive(true);

    // OpenChest moves the chest out of the button when it is tapped, so it is put back at the
    // button's origin for the next one.
    if (_chestParent && _posButton) {
        _chestParent->GetObject()->SetParent(_posButton->GetObject(), Keep::LocalPlacement);
        _chestParent->SetLocalPosition(Vec3(0.0f));
    }
    if (_listAnimParent && _posList) {
        _listAnimParent->SetPosition(_posList->Position());
    }

    // The chest has left the inventory by now, but its key still finds the definition, which comes
    // from the game config and not from the save.
    Ref<RewardPackDefinition> definition;
    if (!GameConfig()->Content()->RewardPacks()->TryGetDefinition(chest->Key(), definition)) {
        return;
    }
    const Ref<ChestConfig> config = definition->UntypedConfig().As<ChestConfig>();
    if (!config) {
        return;
    }
    // Not awaited: the layout is ready at once and the chest appears when its asset has loaded.
    static_cast<void>(SetChestAssets(config));
    if (_listAnimParent) {
        // The frames of the last reveal hang under this parent and are not recorded in
        // _addedRewards, so they are removed here through the parent.
        for (const Handle<SceneObject>& frame : _listAnimParent->GetObject()->Children()) {
            Destroy(frame);
        }
    }
}

// Replaces the displayed chest with the animated asset of the config's default skin. The config is
// taken by value so that the coroutine holds its own reference across the load.
Task<> RewardPopup::SetChestAssets(Ref<ChestConfig> chestConfig) {
    Destroy(_addedChestAsset);
    _addedChestAsset = nullptr;
    const Ref<ISkinConfig> skin = chestConfig->GetDefaultSkin();
    AssetReference animated;
    // Without a skin, an animated asset or a parent, no chest is displayed. The opening still
    // runs, because OpenChest and OnTapStartUnpack skip the animator when _addedChestAsset is
    // null.
    if (!skin || !skin->TryGetAssetForType(Constants::ResourceAssetType::Animated, animated) || !animated.IsSet() ||
        !_chestParent) {
        co_return;
    }
    const Handle<SceneObject> asset = co_await animated.InstantiateAsync({.parent = _chestParent->GetObject()});
    // If the popup went away during the load, nothing else refers to the new asset, so it is
    // destroyed here.
    if (!IsAlive()) {
        Destroy(asset);
        co_return;
    }
    if (!asset) {
        co_return;
    }
    // A later chest may have been shown meanwhile; only the latest asset stays.
    Destroy(_addedChestAsset);
    _addedChestAsset = asset;
    std::string skinName = chestConfig->Key();
    // The skin is named after the chest's key without its prefix: chest_gold gives gold, and a key
    // without the prefix is used whole.
    if (skinName.starts_with("chest_")) {
        skinName.erase(0, std::string_view("chest_").size());
    }
    if (const Handle<RewardChestAnimator> animator = asset->GetComponentInChildren<RewardChestAnimator>()) {
        animator->SetSkin(skinName);
    }
    asset->GetTransform()->SetLocalScale(Vec3(1.0f));
}

// Resolves the click on each tap, but starts the opening only on the first one since
// InitializePresentChest.
void RewardPopup::OnTapOpenChest(const Click& click) {
    ResolveNextFrame(click);
    if (_didOpenChest) {
        return;
    }
    static_cast<void>(OpenChest());
}

Task<> RewardPopup::OpenChest() {
    // Set before the first wait, so that a second tap during the animation finds the chest already
    // opened.
    _didOpenChest = true;
    SetShown(_textTap, false);
    if (_chestParent) {
        const Handle<SceneObject> chestParent = _chestParent->GetObject();
        // Moves the chest two levels up, beside the object that held it, and makes it the first
        // sibling there.
        const Handle<SceneObject> grandparent = chestParent->Parent() ? chestParent->Parent()->Parent() : nullptr;
        if (grandparent) {
            chestParent->SetParent(grandparent);
            chestParent->SetAsFirstSibling();
        }
    }
    // The tap can come before the asset has loaded; the waits below then run without the chest's
    // own animation.
    if (const Handle<RewardChestAnimator> animator =
            _addedChestAsset ? _addedChestAsset->GetComponentInChildren<RewardChestAnimator>() : nullptr) {
        animator->TapSequence(true);
    }
    co_await WaitSeconds(ChestLowerDelay);
    if (!IsAlive()) {
        co_return;
    }
    PlayFeedback(_animLower);
    co_await WaitSeconds(ChestTappedFirstDelay);
    co_await WaitSeconds(ChestTappedSecondDelay);
    if (!IsAlive()) {
        co_return;
    }
    _onChestTapped.Raise();
    co_await WaitSeconds(ChestRevealDelay);
    if (!IsAlive()) {
        co_return;
    }
    // No click is passed on, since OnTapOpenChest has already resolved the one that started this.
    co_await OnTapStartUnpack(nullptr);
}

Task<> RewardPopup::OnTapStartUnpack(Click click) {
    // Resolved ahead of the guard below, so a tap made during a reveal is still answered although
    // it starts nothing.
    if (click && click->IsResolvable()) {
        ResolveNextFrame(click);
    }
    // A chest's rewards are revealed once, and what follows them runs once.
    if (_isUnpacking) {
        co_return;
    }
    _isUnpacking = true;
    GameSessionEventBroadcaster::Publish(OnChestRewardsUnpacked{});
    // The contents are walked from a copy: the waits below give other code time to change the popup.
    const RewardAmounts contents = _currentChestRewards;
    const Handle<RewardChestAnimator> animator =
        _addedChestAsset ? _addedChestAsset->GetComponentInChildren<RewardChestAnimator>() : nullptr;
    std::vector<Handle<RewardItemFrame>> revealed;
    int index = 0;
    for (const auto& [reward, amount] : contents) {
        // The chest bounces between rewards, so the first one comes out without a bounce.
        if (index > 0 && animator) {
            animator->Bounce();
        }
        ++index;
        const Handle<SceneObject> frameObject = co_await _rewardFrameAsset.InstantiateAsync(
            {.parent = _listAnimParent ? _listAnimParent->GetObject() : GetObject()});
        if (!IsAlive()) {
            Destroy(frameObject);
            co_return;
        }
        if (const Handle<RewardItemFrame> frame =
                frameObject ? frameObject->GetComponent<RewardItemFrame>() : nullptr) {
            frame->Initialize(reward, amount, this, false);
            frame->PlayIntroChestAnimation();
            // Earlier frames move aside for the new one, which joins the vector only afterwards
            // and so does not move itself. With three rewards the first frame moves twice and the
            // second once. A frame may have been destroyed during a wait, hence the test.
            for (const Handle<RewardItemFrame>& earlier : revealed) {
                if (earlier) {
                    earlier->PlaySideAnimation();
                }
            }
            revealed.push_back(frame);
        }
        if (reward.Is<FriendshipTokenConfig>()) {
            _onChestShowPatron.Raise();
        } else {
            _onChestShowResource.Raise();
        }
        co_await WaitSeconds(RevealInterval);
        if (!IsAlive()) {
            co_return;
        }
    }
    PlayFeedback(_animOutroChest);
    PlayFeedback(_animOutroList);
    co_await WaitSeconds(ChestOutroDelay);
    if (!IsAlive()) {
        co_return;
    }
    SetShown(_chestGroup, false);
    SetShown(_gridLayout ? _gridLayout->GetObject() : nullptr, true);
    // Set before the continuation runs: if that goes on to the list, PlayFrameIntros raises
    // _onChestRewardsShown only when this is true.
    _fromChest = true;
    _isUnpacking = false;
    // The continuation may set a new one while it runs.
    if (const Function<bool()> next = _onFinishDelegate) {
        next();
    }
}

} // namespace Quill::FW2
