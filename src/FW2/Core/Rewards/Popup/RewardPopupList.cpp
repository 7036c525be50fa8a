#include "FW2/Core/Rewards/Popup/RewardPopup.h"

#include "Engine/Async/Wait.h"
#include "Engine/Scene/SceneObject.h"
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
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Rewards/Animation/ResourceAnimator.h"
#include "FW2/Core/Rewards/Popup/PatronTokenRewarder.h"
#include "FW2/Core/Rewards/Popup/RewardItemFrame.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/Visibility.h"

#include <cmath>

namespace Quill::FW2 {

namespace {

constexpr float ListCueDelay = 0.016f;
constexpr float ListIntroInterval = 0.09f;
constexpr float ListSettleDelay = 0.25f;

std::string KeyOf(const Ref<IRewardable>& reward) {
    const Ref<IHasKey> keyed = reward.As<IHasKey>();
    return keyed ? keyed->Key() : std::string();
}

} // namespace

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

} // namespace Quill::FW2
