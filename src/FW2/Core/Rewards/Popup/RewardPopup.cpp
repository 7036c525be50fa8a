#include "FW2/Core/Rewards/Popup/RewardPopup.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Data/GameSessionUtility.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Rewards/Animation/ResourceAnimator.h"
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
#include "FW2/Core/Widgets/AsyncObjectLoaders.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(RewardPopup, UICanvasView);

namespace {

/// Chests are opened in this order, whatever their order in the inventory.
constexpr std::string_view ChestTiers[] = {"lock", "wood", "iron", "bronze", "silver", "gold", "platinum"};

constexpr float ListCueDelay = 0.016f;
constexpr float ListIntroInterval = 0.09f;
constexpr float ListSettleDelay = 0.25f;

std::string KeyOf(const Ref<IRewardable>& reward) {
    const Ref<IHasKey> keyed = reward.As<IHasKey>();
    return keyed ? keyed->Key() : std::string();
}

} // namespace

void RewardPopup::Describe(TypeBuilder<RewardPopup>& type) {
    using Self = RewardPopup;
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
    if (!_playerSaveData) {
        _playerSaveData = GameSessionUtility::GetPlayerSaveData();
    }
    return _playerSaveData;
}

Ref<IGameConfig> RewardPopup::GameConfig() {
    if (!_gameConfig) {
        _gameConfig = GameSessionUtility::GetGameConfig();
    }
    return _gameConfig;
}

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

bool RewardPopup::InitializePresentRewards(RewardAmounts rewards, const IAcquisitionChannel* channel,
                                           const Handle<Transform>& rewardIconParent, bool showSingle) {
    _onFinishDelegate = nullptr;
    _isClosing = false;
    AddRewards(rewards, _currentChestRewards);
    _currentChestRewards = {};

    RewardAmounts converted;
    if (TryInitializeUnpackables(channel, converted)) {
        AddRewards(rewards, converted);
        _onFinishDelegate = [this, rewards, channel, rewardIconParent, showSingle] {
            return InitializePresentRewards(rewards, channel, rewardIconParent, showSingle);
        };
        return true;
    }

    if (rewardIconParent && _resourceAnimator) {
        _resourceAnimator->SetAllOriginTransform(rewardIconParent);
    }
    AddRewards(rewards, converted);
    RemovePacks(rewards);

    if (rewards.Count() == 1) {
        const auto& [reward, amount] = *rewards.begin();
        RewardDefinitionChecker(reward, amount, true);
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

bool RewardPopup::TryInitializeUnpackables(const IAcquisitionChannel* channel, RewardAmounts& converted) {
    _currentChannel = channel;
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
        const bool everyPatronMaxed =
            !patrons.empty() && std::ranges::all_of(patrons, [&progression](const Ref<PatronSaveData>& patron) {
                return patron->IsMaxLevel(progression);
            });
        if (!everyPatronMaxed) {
            SetCanvasGroup(_rewardCanvasGroup, 0.0f, false);
            SetShown(_giveTokensGroup, true);
            GetObject()->SetActive(true);
            return true;
        }
        const RewardUtility::Conversion conversion = RewardUtility::ConvertTokens(tokens);
        if (conversion.reward) {
            AddReward(converted, conversion.reward, conversion.amount);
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

Task<> RewardPopup::PresentRewardsList(RewardAmounts rewards, Click click) {
    DestroyTokenPicker();
    SetCanvasGroup(_rewardCanvasGroup, 1.0f, true);
    GetObject()->SetActive(true);
    SetShown(_topGroup, true);
    SetShown(_gridLayout ? _gridLayout->GetObject() : nullptr, true);
    SetShown(_giveTokensGroup, false);
    SetShown(_chestGroup, false);
    SetShown(_confirmButton, false);
    SetShown(_tapToContinueText, false);
    SetShown(_remainingRewardsText, false);
    SetShown(_remainingRewardsCount ? _remainingRewardsCount->GetObject() : nullptr, false);
    ClearRewardFrames();

    if (_gridLayout) {
        _gridLayout->GetTransform()->SetLocalScale(Vec3(rewards.Count() < 6 ? 1.25f : 1.0f));
    }

    const Ref<IPlayerInventoryData>& inventory = PlayerSaveData()->Inventory();
    const Ref<IGameConfig> gameConfig = GameConfig();
    for (const auto& [reward, amount] : rewards) {
        if (reward.Is<ChestConfig>() || reward.Is<FriendshipTokenConfig>()) {
            continue;
        }
        Ref<IRewardable> shown = reward;
        float shownAmount = amount;
        bool isDuplicate = false;
        if (reward.Is<PatronConfig>() && Contains(_duplicatePatronKeys, KeyOf(reward))) {
            Ref<IPatronSaveData> patron;
            if (inventory->TryGetPatron(KeyOf(reward), patron)) {
                isDuplicate = true;
                if (patron->IsMaxLevel(gameConfig->Progression())) {
                    // Only shown: the duplicate's worth was credited when the patron was claimed.
                    const Ref<FriendshipTokenDefinition>& token = gameConfig->Balance()->DuplicatePatronTokenReward();
                    const int tokens = token ? token->Config()->PatronToken()->StartingQuantity() : 0;
                    const RewardUtility::Conversion conversion = RewardUtility::PreviewTokenConversion(tokens);
                    shown = conversion.reward;
                    shownAmount = conversion.amount;
                    isDuplicate = false;
                }
            }
        }
        if (!shown) {
            continue;
        }
        if (shown == reward) {
            RewardDefinitionChecker(reward, amount, false);
        }
        const Handle<SceneObject> frameObject = co_await _rewardFrameAsset.InstantiateAsync(
            {.parent = _gridLayout ? _gridLayout->GetObject() : GetObject()});
        if (!IsAlive()) {
            Destroy(frameObject);
            co_return;
        }
        if (!frameObject) {
            continue;
        }
        if (const Handle<RewardItemFrame> frame = frameObject->GetComponent<RewardItemFrame>()) {
            frame->Initialize(shown, shownAmount, this, isDuplicate);
        }
        _addedRewards.push_back(frameObject);
    }

    co_await WaitSeconds(ListCueDelay);
    if (!IsAlive()) {
        co_return;
    }
    if (!_addedRewards.empty() && _fromChest) {
        _onChestRewardsShown.Raise();
    }
    co_await WaitSeconds(ListCueDelay);
    const std::vector<Handle<SceneObject>> frames = _addedRewards;
    for (const Handle<SceneObject>& frameObject : frames) {
        if (!IsAlive()) {
            co_return;
        }
        if (const Handle<RewardItemFrame> frame =
                frameObject ? frameObject->GetComponent<RewardItemFrame>() : nullptr) {
            frame->PlayIntroAnimation();
        }
        co_await WaitSeconds(ListIntroInterval);
    }
    co_await WaitSeconds(ListSettleDelay);
    if (!IsAlive()) {
        co_return;
    }
    ResolveNextFrame(click);
    SetShown(_confirmButton, true);
    SetShown(_tapContinueButton, false);
}

bool RewardPopup::RewardDefinitionChecker(const Ref<IRewardable>& reward, float amount, bool showSingle) {
    const int added = ToWhole(amount);
    const Ref<IPlayerInventoryData>& inventory = PlayerSaveData()->Inventory();
    const std::string key = KeyOf(reward);
    Handle<ResourceIndicator> indicator;
    std::string animatorKey;

    if (reward.Is<PlayerAvatarConfig>() || reward.Is<PlayerBadgeConfig>() || reward.Is<PlayerTitleConfig>() ||
        reward.Is<PlayerXPConfig>()) {
        indicator = _playerAvatarHUD;
    } else if (reward.Is<FameConfig>()) {
        SetShown(_venueProgressBar, true);
        return false;
    } else if (reward.Is<InfiniteManaConfig>()) {
        indicator = _infiniteManaResourceIndicator;
    } else if (reward.Is<FriendshipTokenConfig>()) {
        return true;
    } else if (reward.Is<GemConfig>()) {
        indicator = _gemResourceIndicator;
        if (!indicator) {
            return false;
        }
        const Ref<CountableResourceData> gems = inventory->GetResource("gem");
        indicator->SetValue((gems ? gems->Quantity() : 0) - added);
        indicator->PrepareTargetAddValue(added);
        animatorKey = "gem";
    } else if (reward.Is<PrestigeMedalConfig>()) {
        indicator = _prestigeResourceIndicator;
        const Ref<PrestigeMedalData> medals = inventory->GetResource<PrestigeMedalData>(key);
        if (!indicator || !medals) {
            return false;
        }
        indicator->SetValue(medals->Quantity() - added);
        indicator->PrepareTargetAddValue(added);
        animatorKey = "prestige";
    } else if (reward.Is<AppetizerConfig>()) {
        indicator = _appetizerResourceIndicator;
        const Ref<IChapterSaveData> chapter = ChapterRecord();
        const Ref<AppetizerData> appetizers = chapter ? chapter->GetResource<AppetizerData>(key) : nullptr;
        if (!indicator || !appetizers) {
            return false;
        }
        indicator->SetValue(appetizers->Quantity() - added);
        indicator->PrepareTargetAddValue(added);
        animatorKey = "appetizer";
    } else if (reward.Is<ManaConfig>()) {
        indicator = _manaResourceIndicator;
        Ref<CountableResourceData> mana = inventory->GetResource<ManaData>(key);
        if (!mana) {
            const Ref<IChapterSaveData> chapter = ChapterRecord();
            mana = chapter ? chapter->GetResource<ChapterManaData>(key) : nullptr;
        }
        if (!indicator || !mana) {
            return false;
        }
        indicator->SetValue(std::max(0, mana->Quantity() - added));
        indicator->PrepareTargetAddValue(added);
        animatorKey = "mana";
    } else if (reward.Is<PartyVoucherConfig>()) {
        for (const Handle<ResourceIndicator>& voucher :
             {_voucherPotluckIndicator, _voucherShindigIndicator, _voucherBanquetIndicator, _voucherGalaIndicator}) {
            if (voucher && voucher->ResourceDefTypeKey() == key) {
                indicator = voucher;
                break;
            }
        }
        const Ref<PartyVoucherData> vouchers = inventory->GetResource<PartyVoucherData>(key);
        if (!indicator || !vouchers) {
            return false;
        }
        indicator->SetValue(vouchers->Quantity());
        indicator->PrepareTargetAddValue(added);
        animatorKey = key;
        if (_resourceAnimator) {
            _resourceAnimator->SetAmountToAnimate(key, added);
        }
    } else {
        return false;
    }

    if (!indicator) {
        return false;
    }
    indicator->canPlayerAfter = true;
    if (!animatorKey.empty()) {
        ArmFirstReach(animatorKey, indicator);
    }
    if (showSingle) {
        indicator->ShowAfter();
    }
    return false;
}

void RewardPopup::ArmFirstReach(const std::string& animatorKey, const Handle<ResourceIndicator>& indicator) {
    if (!_resourceAnimator) {
        return;
    }
    // Registered once, however many lists have been shown.
    Subscription& listener = _firstReachListeners[animatorKey];
    _resourceAnimator->RemoveOnFirstResourceReachTargetListener(animatorKey, listener);
    listener = _resourceAnimator->AddOnFirstResourceReachTargetListener(
        animatorKey, indicator,
        [indicator](const Handle<SceneObject>& icon) { indicator->OnFirstResourceReachAnimateValue(icon); });
}

Ref<IChapterSaveData> RewardPopup::ChapterRecord() {
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    if (!PlayerSaveData()->Progress()->TryGetSeason(_seasonKey, season) ||
        !season->TryGetChapter(_chapterKey, chapter)) {
        return nullptr;
    }
    return chapter;
}

void RewardPopup::OnOpenPatronSelectionUI(const Click& click) {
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
    if (!IsAlive()) {
        Destroy(picker);
        co_return;
    }
    _patronTokenPopup = picker;
    if (!picker) {
        co_return;
    }
    if (const Handle<AsyncObjectLoaders> loaders = picker->GetComponent<AsyncObjectLoaders>()) {
        loaders->LoadAssets();
    }
    if (const Handle<PatronTokenRewarder> rewarder = picker->GetComponentInChildren<PatronTokenRewarder>()) {
        rewarder->InitializeRewarder(_tokenBurstSize);
        rewarder->SetCallback(WhileAlive(this, [this] { OnCloseRewards(nullptr); }));
    }
}

void RewardPopup::OnCloseRewards(const Click& click) {
    if (click && click->IsResolvable()) {
        ResolveNextFrame(click);
    }
    if (_isClosing) {
        return;
    }
    if (const Function<bool()> next = _onFinishDelegate) {
        if (next()) {
            return;
        }
    }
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
        Destroy(frame);
    }
    _addedRewards.clear();
}

void RewardPopup::DestroyTokenPicker() {
    if (_patronTokenPopup && _patronTokenPopup != (_canvasGroup ? _canvasGroup->GetObject() : GetObject())) {
        Destroy(_patronTokenPopup);
    }
    _patronTokenPopup = nullptr;
}

void RewardPopup::TryPop(const Action<>& completion) {
    const Handle<UIStackableContainer> container = GetComponent<UIStackableContainer>();
    const Handle<IUINavigationStack> stack = container ? container->NavigationStack() : nullptr;
    if (!stack) {
        completion();
        return;
    }
    stack->Pop([completion](const auto&...) { completion(); }, {});
}

void RewardPopup::SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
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
    return static_cast<int>(std::lround(amount));
}

} // namespace Quill::FW2
