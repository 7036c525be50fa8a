/*
 * Leads the player through a set of rewards: first the tokens and chests still in the inventory,
 * one step at a time, then a list of everything gained. InitializePresentRewards is the centre.
 * While something remains to unpack, it stores a delegate that calls it again with the rewards
 * gathered so far, and OnCloseRewards runs that delegate instead of closing. Each pass folds in
 * what the last chest gave. When nothing is left to unpack, the list is shown, or the popup is
 * popped from its navigation stack if there is nothing to list.
 */
#include "FW2/Core/Rewards/Popup/RewardPopup.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Rewards/Popup/PatronTokenRewarder.h"
#include "FW2/Core/Rewards/Popup/RewardItemFrame.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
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

QUILL_REGISTER(RewardPopup, UICanvasView);

namespace {

/// Chests are opened in this order, whatever their order in the inventory.
constexpr std::string_view ChestTiers[] = {"lock", "wood", "iron", "bronze", "silver", "gold", "platinum"};

} // namespace

void RewardPopup::Describe(TypeBuilder<RewardPopup>& type) {
    using Self = RewardPopup;
    // OnTapStartUnpack is wrapped in a lambda that drops its result, as the task it returns is not
    // awaited by the button.
    type.Field<&Self::_seasonKey>("seasonKey")
        .Field<&Self::_chapterKey>("chapterKey")
        .Field<&Self::_canvasGroup>("canvasGroup")
        .Field<&Self::_animFadeOut>("animFadeOut")
        .Field<&Self::_rewardFrameAsset>("rewardFrameAsset")
        .Field<&Self::_patronTokenAsset>("patronTokenAsset")
        .Field<&Self::_topGroup>("topGroup")
        .Field<&Self::_gridLayout>("gridLayout")
        .Field<&Self::_confirmButton>("confirmButton")
        .Field<&Self::_tapToContinueText>("tapToContinueText")
        .Field<&Self::_remainingRewardsText>("remainingRewardsText")
        .Field<&Self::_tapContinueButton>("tapContinueButton")
        .Field<&Self::_remainingRewardsCount>("remainingRewardsCount")
        .Field<&Self::_chestGroup>("chestGroup")
        .Field<&Self::_textTap>("textTap")
        .Field<&Self::_chestParent>("chestParent")
        .Field<&Self::_chestSpriteClosed>("chestSpriteClosed")
        .Field<&Self::_chestSpriteOpen>("chestSpriteOpen")
        .Field<&Self::_animLower>("animLower")
        .Field<&Self::_listAnimParent>("listAnimParent")
        .Field<&Self::_posButton>("posButton")
        .Field<&Self::_posList>("posList")
        .Field<&Self::_animOutroChest>("animOutroChest")
        .Field<&Self::_animOutroList>("animOutroList")
        .Field<&Self::_giveTokensGroup>("giveTokensGroup")
        .Field<&Self::_animFadeOutGiveTokens>("animFadeOutGiveTokens")
        .Field<&Self::_resolvableCanvasGroup>("resolvableCanvasGroup")
        .Field<&Self::_rewardCanvasGroup>("rewardCanvasGroup")
        .Field<&Self::_tokenBurstSize>("tokenBurstSize")
        .Field<&Self::_gemResourceIndicator>("gemResourceIndicator")
        .Field<&Self::_prestigeResourceIndicator>("prestigeResourceIndicator")
        .Field<&Self::_appetizerResourceIndicator>("appetizerResourceIndicator")
        .Field<&Self::_infiniteManaResourceIndicator>("infiniteManaResourceIndicator")
        .Field<&Self::_manaResourceIndicator>("manaResourceIndicator")
        .Field<&Self::_voucherPotluckIndicator>("voucherPotluckIndicator")
        .Field<&Self::_voucherShindigIndicator>("voucherShindigIndicator")
        .Field<&Self::_voucherBanquetIndicator>("voucherBanquetIndicator")
        .Field<&Self::_voucherGalaIndicator>("voucherGalaIndicator")
        .Field<&Self::_playerAvatarHUD>("playerAvatarHUD")
        .Field<&Self::_resourceAnimator>("resourceAnimator")
        .Field<&Self::_venueProgressBar>("venueProgressBar")
        .Field<&Self::_onRewardsClaimed>("onRewardsClaimed")
        .Field<&Self::_onChestTapped>("onChestTapped")
        .Field<&Self::_onShowingChestRewards>("onShowingChestRewards")
        .Field<&Self::_onChestRewardsShown>("onChestRewardsShown")
        .Field<&Self::_onChestShowResource>("onChestShowResource")
        .Field<&Self::_onChestShowPatron>("onChestShowPatron")
        .Method<&Self::PrepareDuplicatePatrons>("PrepareDuplicatePatrons")
        .Method<&Self::SetSeasonAndChapterDefinitions>("SetSeasonAndChapterDefinitions")
        .Method<&Self::OnTapOpenChest>("OnTapOpenChest")
        .Method<&Self::OnOpenPatronSelectionUI>("OnOpenPatronSelectionUI")
        .Method<&Self::OnCloseRewards>("OnCloseRewards")
        .Method<[](Self& self, const Click& click) { static_cast<void>(self.OnTapStartUnpack(click)); }>(
            "OnTapStartUnpack")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

Ref<IPlayerSaveData> RewardPopup::PlayerSaveData() {
    return _session.PlayerSaveData();
}

Ref<IGameConfig> RewardPopup::GameConfig() {
    return _session.GameConfig();
}

// Gives input back to the group, so that a lock set while the popup was open does not last into
// its next opening.
void RewardPopup::OnDisable() {
    if (_resolvableCanvasGroup) {
        _resolvableCanvasGroup->SetInteractable(true);
    }
    UICanvasView::OnDisable();
}

void RewardPopup::OnDestroy() {
    _rewardFrameAsset.Release();
    _patronTokenAsset.Release();
    UICanvasView::OnDestroy();
}

// Returns true while the popup has something to show and false when it has asked to be popped. The
// rewards come by value because they are changed here and then kept by the delegate for the next
// pass.
bool RewardPopup::InitializePresentRewards(RewardAmounts rewards, const IAcquisitionChannel* channel,
                                           const Handle<Transform>& rewardIconParent, bool showSingle) {
    // Clears the state of the previous pass. A delegate left over from it would make
    // OnCloseRewards start another round after the final list.
    _onFinishDelegate = nullptr;
    _isClosing = false;
    // What the last chest gave is merged once and then emptied; otherwise each further pass would
    // count it again.
    AddRewards(rewards, _currentChestRewards);
    _currentChestRewards = {};

    RewardAmounts converted;
    if (TryInitializeUnpackables(channel, converted)) {
        // The converted reward must be merged before the capture below, since the tokens it stands
        // for are already converted and the local is lost on return.
        AddRewards(rewards, converted);
        HoldHudBeforeRewards(rewards);
        // The channel is held as a plain pointer, so it must outlive every round. One token step
        // and two chests make three rounds before the list, as long as each round takes its asset
        // out of the inventory.
        _onFinishDelegate = [this, rewards, channel, rewardIconParent, showSingle] {
            return InitializePresentRewards(rewards, channel, rewardIconParent, showSingle);
        };
        return true;
    }

    if (rewardIconParent && _resourceAnimator) {
        _resourceAnimator->SetAllOriginTransform(rewardIconParent);
    }
    AddRewards(rewards, converted);
    // Packs go before the count, so that a chest together with gems counts as a single reward
    // below.
    RemovePacks(rewards);

    if (rewards.Count() == 1) {
        const auto& [reward, amount] = *rewards.begin();
        RewardDefinitionChecker(reward, amount, true);
        // Only a resource skips the list this way. A single patron, for example, is still
        // presented, and showSingle forces the list for a resource too.
        if (!showSingle && reward.Is<ResourceConfig>()) {
            // The counter alone shows a single resource.
            TryPop([this] { GetObject()->SetActive(false); });
            return false;
        }
    }
    if (rewards.Count() > 0) {
        _currentChannel = channel;
        static_cast<void>(PresentRewardsList(rewards, nullptr));
        return true;
    }
    TryPop([this] { GetObject()->SetActive(false); });
    return false;
}

void RewardPopup::PrepareDuplicatePatrons(const std::vector<std::string>& duplicatePatronKeys) {
    // Keys add up over several calls without repeats: A and B, then B and C, leave A, B and C.
    for (const std::string& key : duplicatePatronKeys) {
        if (!Contains(_duplicatePatronKeys, key)) {
            _duplicatePatronKeys.push_back(key);
        }
    }
}

void RewardPopup::SetSeasonAndChapterDefinitions(const std::string& season, const std::string& chapter) {
    _seasonKey = season;
    _chapterKey = chapter;
}

// Returns true when a token or chest step is now on screen, and false when the caller can go on to
// the list. Tokens come before chests. Rewards made from tokens are added to `converted` even when
// the result is false.
bool RewardPopup::TryInitializeUnpackables(const IAcquisitionChannel* channel, RewardAmounts& converted) {
    _currentChannel = channel;
    // Removes the picker of an earlier round. Clearing its handle also lets
    // OnOpenPatronSelectionUI open a new one, as it returns early while the handle is set.
    DestroyTokenPicker();
    const Ref<IPlayerSaveData> playerData = PlayerSaveData();
    if (!playerData) {
        return false;
    }
    const Ref<IPlayerInventoryData>& inventory = playerData->Inventory();
    const std::vector<Ref<IUnpackableAssetData>> unpackables = inventory->Unpackables().ToVector();
    if (unpackables.empty()) {
        return false;
    }

    std::vector<Ref<IFriendshipTokenData>> tokens;
    for (const Ref<IUnpackableAssetData>& asset : unpackables) {
        if (const Ref<IFriendshipTokenData> token = asset.As<IFriendshipTokenData>()) {
            tokens.push_back(token);
        }
    }
    if (!tokens.empty()) {
        const std::vector<Ref<PatronSaveData>> patrons = inventory->Patrons().ToVector();
        const Ref<GameProgressionConfig> progression = GameConfig()->Progression();
        // all_of is true for an empty range, so the check for emptiness keeps a player without
        // patrons from counting as one whose patrons are all at the highest level.
        const bool everyPatronMaxed =
            !patrons.empty() && std::ranges::all_of(patrons, [&progression](const Ref<PatronSaveData>& patron) {
                return patron->IsMaxLevel(progression);
            });
        if (!everyPatronMaxed) {
            // The reward group is made invisible and closed to input while the token panel is up.
            SetCanvasGroup(_rewardCanvasGroup, 0.0f, false);
            SetShown(_giveTokensGroup, true);
            GetObject()->SetActive(true);
            return true;
        }
        const RewardUtility::Conversion conversion = RewardUtility::ConvertTokens(tokens);
        if (conversion.reward) {
            AddReward(converted, conversion.reward, conversion.amount);
            // Starts over with a fresh look at the inventory, now for the chests. This relies on
            // the conversion having taken the tokens out; any left there would be found again.
            return TryInitializeUnpackables(channel, converted);
        }
        // Without a reward for them the tokens stay in the inventory, and the chests come next.
    }

    std::vector<Ref<IUnpackableAssetData>> chests;
    for (const Ref<IUnpackableAssetData>& asset : unpackables) {
        if (asset.Is<ChestData>()) {
            chests.push_back(asset);
        }
    }
    // At most one chest is claimed per call: with a gold and a wooden one, the wooden one comes
    // now and the gold one in a later round. A tier whose claim fails is passed over for the next.
    // Tiers are matched as part of the key.
    for (const std::string_view tier : ChestTiers) {
        const auto chest = std::ranges::find_if(chests, [tier](const Ref<IUnpackableAssetData>& candidate) {
            return candidate->Key().find(tier) != std::string::npos;
        });
        if (chest != chests.end() && TryClaimChest(*chest)) {
            return true;
        }
    }
    return false;
}

void RewardPopup::OnOpenPatronSelectionUI(const Click& click) {
    // Resolved before the check, so that a tap which opens nothing does not stay locked either.
    ResolveNextFrame(click);
    if (_patronTokenPopup) {
        return;
    }
    static_cast<void>(OpenPatronSelection(click));
}

Task<> RewardPopup::OpenPatronSelection(Click /*click*/) {
    PlayFeedback(_animFadeOutGiveTokens);
    const Handle<SceneObject> parent = _canvasGroup ? _canvasGroup->GetObject() : GetObject();
    // Marks the picker as on its way, so that a second tap makes no second one.
    _patronTokenPopup = parent;
    const Handle<SceneObject> picker = co_await _patronTokenAsset.InstantiateAsync({.parent = parent});
    // The popup may have been destroyed during the wait. The picker then has no one to hold it and
    // is destroyed here, before any member is touched.
    if (!IsAlive()) {
        Destroy(picker);
        co_return;
    }
    // Replaces the placeholder with the real picker. A failed load leaves the handle empty, so the
    // next tap can try again.
    _patronTokenPopup = picker;
    if (!picker) {
        co_return;
    }
    if (const Handle<AsyncObjectLoaders> loaders = picker->GetComponent<AsyncObjectLoaders>()) {
        loaders->LoadAssets();
    }
    if (const Handle<PatronTokenRewarder> rewarder = picker->GetComponentInChildren<PatronTokenRewarder>()) {
        rewarder->InitializeRewarder(_tokenBurstSize);
        // The picker calls this as it closes, which leads to the next round or to the end.
        // WhileAlive guards the captured pointer in case the popup is gone by then.
        rewarder->SetCallback(WhileAlive(this, [this] { OnCloseRewards(nullptr); }));
    }
}

void RewardPopup::OnCloseRewards(const Click& click) {
    // The click may be null, as it is when the token picker closes. It is resolved before the
    // checks, so every early return leaves it handled.
    if (click && click->IsResolvable()) {
        ResolveNextFrame(click);
    }
    if (_isClosing) {
        return;
    }
    // Works on a copy, because the call runs InitializePresentRewards, which clears the member and
    // would destroy the function while it runs.
    if (const Function<bool()> next = _onFinishDelegate) {
        // True means that another step or the list is now on screen, so the popup stays open.
        if (next()) {
            return;
        }
    }
    // Keeps further taps from popping twice while the pop is under way; InitializePresentRewards
    // resets it.
    _isClosing = true;
    TryPop(WhileAlive(this, [this] { FinishClosing(); }));
}

void RewardPopup::FinishClosing() {
    PlayFeedback(_animFadeOut);
    _onRewardsClaimed.Raise(this);
}

void RewardPopup::ResolveClicks(const Click& click) {
    ResolveNextFrame(click);
}

void RewardPopup::ResolveNextFrame(const Click& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

void RewardPopup::ClearRewardFrames() {
    for (const Handle<SceneObject>& frame : _addedRewards) {
        // The handles are dropped right after their objects are destroyed, so the next list starts
        // empty.
        Destroy(frame);
    }
    _addedRewards.clear();
}

void RewardPopup::DestroyTokenPicker() {
    // While the picker loads, the handle holds its parent as a placeholder, and destroying that
    // would take down the popup's own canvas. The comparison must therefore name the same parent
    // as OpenPatronSelection does.
    if (_patronTokenPopup && _patronTokenPopup != (_canvasGroup ? _canvasGroup->GetObject() : GetObject())) {
        Destroy(_patronTokenPopup);
    }
    _patronTokenPopup = nullptr;
}

void RewardPopup::TryPop(const Action<>& completion) {
    const Handle<UIStackableContainer> container = GetComponent<UIStackableContainer>();
    const Handle<IUINavigationStack> stack = container ? container->NavigationStack() : nullptr;
    // Without a container or a stack the completion runs at once, inside this call, so callers
    // must be ready for it before TryPop returns.
    if (!stack) {
        completion();
        return;
    }
    // The completion is captured by value, since the pop may finish after the caller's reference
    // has ended. Arguments from the stack are ignored.
    stack->Pop([completion](const auto&...) { completion(); }, {});
}

void RewardPopup::PlayFeedback(const Handle<FeedbackPlayer>& player) {
    if (player) {
        player->Play();
    }
}

void RewardPopup::SetCanvasGroup(const Handle<CanvasGroup>& group, float alpha, bool interactable) {
    if (group) {
        group->SetAlpha(alpha);
        group->SetInteractable(interactable);
    }
}

void RewardPopup::RemovePacks(RewardAmounts& rewards) {
    rewards.RemoveIf([](const Ref<IRewardable>& reward, float) { return reward.Is<IPackConfig>(); });
}

int RewardPopup::ToWhole(float amount) {
    // Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and 2.4 gives 2. A
    // plain cast would turn 2.999 into 2.
    return static_cast<int>(std::lround(amount));
}

} // namespace Quill::FW2
