/*
 * Builds the list of granted rewards and prepares the counters that count them in.
 * PresentRewardsList drives it in a fixed order: layout, counters held at their old figures, old
 * frames cleared, new frames made, intros played, and last the confirm button. HudTargetOf alone
 * decides which counter belongs to a reward and where it starts, and it serves the holding, the
 * showing and the final preparation of the counters. The save already contains the rewards, so
 * most start figures are the present holding minus the grant. Appetizers and chapter mana are read
 * from the chapter record, which depends on the season and chapter keys.
 */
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
#include "FW2/Core/Rewards/Popup/PatronTokenRewarder.h"
#include "FW2/Core/Rewards/Popup/RewardItemFrame.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/Visibility.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quill::FW2 {

namespace {

// Pauses in seconds. PlayFrameIntros waits the cue twice, the interval once per frame and the
// settle time once: ten frames take 0.032 + 0.9 + 0.25 = 1.182.
constexpr float ListCueDelay = 0.016f;
constexpr float ListIntroInterval = 0.09f;
constexpr float ListSettleDelay = 0.25f;

// Gives an empty string for a reward that has no key.
std::string KeyOf(const Ref<IRewardable>& reward) {
    const Ref<IHasKey> keyed = reward.As<IHasKey>();
    return keyed ? keyed->Key() : std::string();
}

} // namespace

// Both arguments are taken by value because the coroutine goes on after its caller's own copies
// may be gone.
Task<> RewardPopup::PresentRewardsList(RewardAmounts rewards, Click click) {
    DestroyTokenPicker();
    ShowListLayout();
    // Done before the first wait, otherwise the counters would show the final figures while the
    // frames load.
    HoldHudBeforeRewards(rewards);
    ClearRewardFrames();
    if (_gridLayout) {
        // Five entries or fewer are enlarged to 1.25, six or more stay at 1. Entries that
        // MakeRewardFrames will skip are counted too, and the count has to be read before the
        // rewards are moved away below.
        _gridLayout->GetTransform()->SetLocalScale(Vec3(rewards.Count() < 6 ? 1.25f : 1.0f));
    }
    co_await MakeRewardFrames(std::move(rewards));
    if (!IsAlive()) {
        co_return;
    }
    co_await PlayFrameIntros();
    if (!IsAlive()) {
        co_return;
    }
    // The click stays unresolved while the frames load and play in, and the button that confirms
    // the list appears only at this point.
    ResolveNextFrame(click);
    SetShown(_confirmButton, true);
    SetShown(_tapContinueButton, false);
}

// Switches from the chest or token view to the list. The confirm button starts hidden, and
// PresentRewardsList shows it once the intros are over.
void RewardPopup::ShowListLayout() {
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
}

// Decides how a granted reward appears. Only a patron named in _duplicatePatronKeys and found in
// the inventory is treated specially: below the highest level it is listed as itself and marked as
// a duplicate, at the highest level the conversion takes its place.
RewardPopup::ListedReward RewardPopup::ListedRewardOf(const Ref<IRewardable>& reward, float amount) {
    if (!reward.Is<PatronConfig>() || !Contains(_duplicatePatronKeys, KeyOf(reward))) {
        return {reward, amount, false};
    }
    Ref<IPatronSaveData> patron;
    if (!PlayerSaveData()->Inventory()->TryGetPatron(KeyOf(reward), patron)) {
        return {reward, amount, false};
    }
    const Ref<IGameConfig> gameConfig = GameConfig();
    if (!patron->IsMaxLevel(gameConfig->Progression())) {
        return {reward, amount, true};
    }
    // Only shown: the duplicate's worth was credited when the patron was claimed.
    const Ref<FriendshipTokenDefinition>& token = gameConfig->Balance()->DuplicatePatronTokenReward();
    // Without a configured token reward the preview is made for 0 tokens.
    const int tokens = token ? token->Config()->PatronToken()->StartingQuantity() : 0;
    const RewardUtility::Conversion conversion = RewardUtility::PreviewTokenConversion(tokens);
    return {conversion.reward, conversion.amount, false};
}

// Makes the frames in the order of the rewards and prepares each reward's counter on the way.
// Intros are left to PlayFrameIntros, so that they start only when the whole list exists.
Task<> RewardPopup::MakeRewardFrames(RewardAmounts rewards) {
    for (const auto& [reward, amount] : rewards) {
        if (reward.Is<ChestConfig>() || reward.Is<FriendshipTokenConfig>()) {
            continue;
        }
        const ListedReward listed = ListedRewardOf(reward, amount);
        // The conversion of a maxed duplicate may yield no reward, and then there is nothing to
        // list.
        if (!listed.reward) {
            continue;
        }
        // A maxed duplicate shows what it was converted to, which no counter counts up to.
        if (listed.reward == reward) {
            RewardDefinitionChecker(reward, amount, false);
        }
        // Loaded one at a time, which keeps _addedRewards in the order of the list;
        // PlayFrameIntros plays in that same order.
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
            frame->Initialize(listed.reward, listed.amount, this, listed.isDuplicate);
        }
        _addedRewards.push_back(frameObject);
    }
}

Task<> RewardPopup::PlayFrameIntros() {
    co_await WaitSeconds(ListCueDelay);
    if (!IsAlive()) {
        co_return;
    }
    // Raised only for a list that follows a chest and has at least one frame.
    if (!_addedRewards.empty() && _fromChest) {
        _onChestRewardsShown.Raise();
    }
    co_await WaitSeconds(ListCueDelay);
    // Walked from a copy, because the vector may be changed by other code during the waits, and
    // that would invalidate the loop's iterators.
    const std::vector<Handle<SceneObject>> frames = _addedRewards;
    for (const Handle<SceneObject>& frameObject : frames) {
        if (!IsAlive()) {
            co_return;
        }
        // A frame that has since been destroyed is skipped but still takes its 0.09 seconds.
        if (const Handle<RewardItemFrame> frame =
                frameObject ? frameObject->GetComponent<RewardItemFrame>() : nullptr) {
            frame->PlayIntroAnimation();
        }
        co_await WaitSeconds(ListIntroInterval);
    }
    co_await WaitSeconds(ListSettleDelay);
}

// Takes the rewards by value because it adds the chest's contents to them, and the caller's list
// must not gain those entries.
void RewardPopup::HoldHudBeforeRewards(RewardAmounts granted) {
    // A counter reads the save as it is enabled, and the save already holds every reward, those of the chest now shown
    // too: until the list counts them in, each counter stands where the list will start it.
    AddRewards(granted, _currentChestRewards);
    // Must come before the figures are set: a counter enabled afterwards would read the save again
    // and overwrite the held figure.
    ShowOwnCountersOf(granted);
    for (const auto& [reward, amount] : granted) {
        const HudTarget target = HudTargetOf(reward, ToWhole(amount));
        // Tests whether a start figure exists, not whether it is above zero, so a start of 0 is
        // set as well. With 150 gems saved and 50 of them granted, the counter is held at 100.
        if (target.indicator && target.before) {
            target.indicator->SetValue(*target.before);
        }
    }
}

void RewardPopup::ShowOwnCountersOf(const RewardAmounts& granted) {
    // Collected in full before a counter is switched, since several rewards can share one and a
    // later reward must not hide what an earlier one needs.
    std::vector<Handle<ResourceIndicator>> granting;
    for (const auto& [reward, amount] : granted) {
        if (const HudTarget target = HudTargetOf(reward, ToWhole(amount)); target.indicator) {
            granting.push_back(target.indicator);
        }
    }
    // A counter of the screen's own, outside the popup, is the screen's to show.
    for (const Handle<ResourceIndicator>& counter :
         {_gemResourceIndicator, _manaResourceIndicator, _prestigeResourceIndicator, _appetizerResourceIndicator,
          _voucherPotluckIndicator, _voucherShindigIndicator, _voucherBanquetIndicator, _voucherGalaIndicator}) {
        // The infinite mana and player counters are not in this loop, so their visibility is left
        // as it was.
        if (counter && counter->GetObject()->IsChildOf(GetObject())) {
            counter->GetObject()->SetActive(std::ranges::find(granting, counter) != granting.end());
        }
    }
}

// Prepares the counter for one reward. Fame has no counter here and shows the venue's progress bar
// instead; true is returned for friendship tokens alone, for which nothing is prepared.
bool RewardPopup::RewardDefinitionChecker(const Ref<IRewardable>& reward, float amount, bool showSingle) {
    if (reward.Is<FameConfig>()) {
        SetShown(_venueProgressBar, true);
        return false;
    }
    if (reward.Is<FriendshipTokenConfig>()) {
        return true;
    }
    const int added = ToWhole(amount);
    PrepareHud(HudTargetOf(reward, added), added, showSingle);
    return false;
}

// Maps a reward to its counter without changing anything, so it can be asked repeatedly for the
// same reward. The amount added is needed only to work out the start figure.
RewardPopup::HudTarget RewardPopup::HudTargetOf(const Ref<IRewardable>& reward, int added) {
    const Ref<IPlayerInventoryData>& inventory = PlayerSaveData()->Inventory();
    const std::string key = KeyOf(reward);
    if (reward.Is<PlayerAvatarConfig>() || reward.Is<PlayerBadgeConfig>() || reward.Is<PlayerTitleConfig>() ||
        reward.Is<PlayerXPConfig>()) {
        // With neither a start figure nor an animator key, the counter can be shown but does not
        // count, and no listener is registered for it.
        return {.indicator = _playerAvatarHUD};
    }
    if (reward.Is<InfiniteManaConfig>()) {
        return {.indicator = _infiniteManaResourceIndicator};
    }
    if (reward.Is<GemConfig>()) {
        // Gems are looked up under a fixed name, which is also their animator key, and not under
        // the reward's own key.
        const Ref<CountableResourceData> gems = inventory->GetResource("gem");
        return {
            .indicator = _gemResourceIndicator, .before = (gems ? gems->Quantity() : 0) - added, .animatorKey = "gem"};
    }
    if (reward.Is<PrestigeMedalConfig>()) {
        return CountingUp(_prestigeResourceIndicator, inventory->GetResource<PrestigeMedalData>(key), added,
                          "prestige");
    }
    if (reward.Is<AppetizerConfig>()) {
        // Appetizers are kept per chapter, so without a chapter record CountingUp gets null and no
        // counter is used.
        const Ref<IChapterSaveData> chapter = ChapterRecord();
        return CountingUp(_appetizerResourceIndicator, chapter ? chapter->GetResource<AppetizerData>(key) : nullptr,
                          added, "appetizer");
    }
    if (reward.Is<ManaConfig>()) {
        return ManaTarget(key, added);
    }
    if (reward.Is<PartyVoucherConfig>()) {
        return VoucherTarget(key);
    }
    // A reward of another kind has no counter; the callers recognise this by the empty indicator.
    return {};
}

RewardPopup::HudTarget RewardPopup::CountingUp(const Handle<ResourceIndicator>& indicator,
                                               const Ref<CountableResourceData>& record, int added,
                                               std::string animatorKey) {
    // A counter with no record to count from has nothing to show.
    if (!record) {
        return {};
    }
    // With 12 held and 5 just granted the counter starts at 7, and the 5 that PrepareHud adds
    // bring it back to 12.
    return {.indicator = indicator, .before = record->Quantity() - added, .animatorKey = std::move(animatorKey)};
}

// Mana can be held in the inventory or in the chapter record under the same key. The inventory is
// asked first, and the chapter only when it has no such record.
RewardPopup::HudTarget RewardPopup::ManaTarget(const std::string& key, int added) {
    Ref<CountableResourceData> mana = PlayerSaveData()->Inventory()->GetResource<ManaData>(key);
    if (!mana) {
        const Ref<IChapterSaveData> chapter = ChapterRecord();
        mana = chapter ? chapter->GetResource<ChapterManaData>(key) : nullptr;
    }
    HudTarget target = CountingUp(_manaResourceIndicator, mana, added, "mana");
    // Mana spent since the grant must not make the counter start below nothing.
    if (target.before) {
        // With 20 held after a grant of 30 the difference is -10, so the counter starts at 0.
        target.before = std::max(0, *target.before);
    }
    return target;
}

// Finds the counter by comparing its resource key with the voucher's. The result is empty when the
// player has no record of the voucher or no counter is bound to that key.
RewardPopup::HudTarget RewardPopup::VoucherTarget(const std::string& key) {
    const Ref<PartyVoucherData> vouchers = PlayerSaveData()->Inventory()->GetResource<PartyVoucherData>(key);
    if (!vouchers) {
        return {};
    }
    for (const Handle<ResourceIndicator>& voucher :
         {_voucherPotluckIndicator, _voucherShindigIndicator, _voucherBanquetIndicator, _voucherGalaIndicator}) {
        if (voucher && voucher->ResourceDefTypeKey() == key) {
            // It counts from what is held now, and the animator flies as many icons as were granted.
            return {.indicator = voucher, .before = vouchers->Quantity(), .animatorKey = key, .animatesAmount = true};
        }
    }
    return {};
}

// Readies a counter for the icons that will fly to it. The start figure is set before the amount
// to add, and both are left out for a counter that is only shown.
void RewardPopup::PrepareHud(const HudTarget& target, int added, bool showSingle) {
    const Handle<ResourceIndicator>& indicator = target.indicator;
    if (!indicator) {
        return;
    }
    if (target.before) {
        indicator->SetValue(*target.before);
        indicator->PrepareTargetAddValue(added);
    }
    if (target.animatesAmount && _resourceAnimator) {
        _resourceAnimator->SetAmountToAnimate(target.animatorKey, added);
    }
    indicator->canPlayerAfter = true;
    // The player and infinite mana counters have no animator key, so there is no arrival to listen
    // for.
    if (!target.animatorKey.empty()) {
        ArmFirstReach(target.animatorKey, indicator);
    }
    // The list passes false here, so its counters are not asked to show themselves by this call.
    if (showSingle) {
        indicator->ShowAfter();
    }
}

// Makes the counter start counting when the first icon for the key reaches it.
void RewardPopup::ArmFirstReach(const std::string& animatorKey, const Handle<ResourceIndicator>& indicator) {
    if (!_resourceAnimator) {
        return;
    }
    // Registered once, however many lists have been shown.
    Subscription& listener = _firstReachListeners[animatorKey];
    // The previous listener goes first, otherwise a second list would leave two for the same key
    // and the counter would be animated twice. On first use the map has just created an empty
    // subscription.
    _resourceAnimator->RemoveOnFirstResourceReachTargetListener(animatorKey, listener);
    listener = _resourceAnimator->AddOnFirstResourceReachTargetListener(
        animatorKey, indicator,
        [indicator](const Handle<SceneObject>& icon) { indicator->OnFirstResourceReachAnimateValue(icon); });
}

// Finds the chapter by the keys given to SetSeasonAndChapterDefinitions. The result is null when
// the season or the chapter is not in the save, and callers must test for it.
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
