/*
 * Runs the calendar view from waking to claim, and queues its popup through a second small
 * behaviour. On waking, the view looks up the daily-login trigger and the player's record, builds
 * the cards asynchronously, marks the claimed days and starts the countdown. A claim first moves
 * the stored index forward, then grants that day's rewards one by one, starts their effects,
 * starts a save and fills the popup. The stored index is the shared state: everything up to it is
 * claimed, and the entry after it is the one on offer.
 */
#include "FW2/Core/Rewards/DailyLogin/DailyLoginUIView.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Rewards/CollectibleRewardConfigs.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerKinds.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Rewards/DailyLogin/DailyRewardsContainer.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(DailyLoginUIView, UICanvasView);
QUILL_REGISTER(DailyLoginRewardsItemView, BaseBehaviour);

namespace {

// These keys choose which indicator CheckReward shows for a party voucher. A voucher with another
// key is still granted, but brings up no indicator.
constexpr std::string_view PotluckVoucherKey = "vc_potluck";
constexpr std::string_view ShindigVoucherKey = "vc_shindig";

/// What a claimed entry granted: a ranged entry's draw, not a new one.
int ClaimedQuantity(const Ref<IRewardDefinition>& reward) {
    // Read this after TryClaim, when the draw has been made. A generated quantity of 3 is returned
    // as 3; a generated quantity of 0 falls back to the configured quantity.
    return reward->GeneratedQuantity() >= 1 ? reward->GeneratedQuantity() : reward->Quantity();
}

} // namespace

bool TryGetDailyLoginTrigger(const Ref<IGameConfig>& gameConfig, const Ref<IPlayerSaveData>& playerData,
                             Ref<DailyLoginTriggerConfig>& config, Ref<DailyLoginTriggerData>& data) {
    // Both results are cleared first, so a caller that gets false holds null references and not
    // those of an earlier lookup.
    config = nullptr;
    data = nullptr;
    if (!gameConfig || !playerData) {
        return false;
    }
    const Ref<TriggerCatalog> catalog = gameConfig->Triggers()->Triggers();
    for (const Ref<TriggerDefinition>& definition : catalog->Triggers()) {
        if (!definition->Config().Is<DailyLoginTriggerConfig>()) {
            continue;
        }
        Ref<TriggerDefinition> listed;
        Ref<ITriggerData> record;
        // The first definition with a daily-login config decides the outcome. If the catalog or
        // the player's record lacks its key, the search ends with false and later definitions are
        // not tried.
        if (!catalog->TryGetTrigger(definition->Key(), listed) ||
            !playerData->Triggers()->TryGetTrigger(definition->Key(), record)) {
            return false;
        }
        config = listed->Config().Cast<DailyLoginTriggerConfig>();
        data = record.Cast<DailyLoginTriggerData>();
        return true;
    }
    return false;
}

// The field and method names given here are the ones the reflection system knows. DismissView is
// wrapped in a lambda because a method pointer would not carry its default argument, so the
// reflected form takes no callback.
void DailyLoginUIView::Describe(TypeBuilder<DailyLoginUIView>& type) {
    using Self = DailyLoginUIView;
    type.Field<&Self::_countdownText>("countdownText")
        .Field<&Self::_dayCountText>("dayCountText")
        .Field<&Self::_dayRewardContainer>("dayRewardContainer")
        .Field<&Self::_dailyUIHolder>("dailyUIHolder")
        .Field<&Self::_rewardPopUp>("rewardPopUp")
        .Field<&Self::_gemIndicator>("gemIndicator")
        .Field<&Self::_shindigIndicator>("shindigIndicator")
        .Field<&Self::_potluckIndicator>("potluckIndicator")
        .Field<&Self::_manaIndicator>("manaIndicator")
        .Field<&Self::_prestigeIndicator>("prestigeIndicator")
        .Field<&Self::_rewardCount>("rewardCount")
        .Field<&Self::_closePopUp>("closePopUp")
        .Field<&Self::_dailyLoginCanvas>("dailyLoginCanvas")
        .Field<&Self::_rootView>("rootView")
        .Method<&Self::OnClaim>("OnClaim")
        .Method<&Self::SetCameraCanvas>("SetCameraCanvas")
        .Method<[](Self& self) { self.DismissView(); }>("DismissView")
        .Method<&Self::CloseDailyLogin>("CloseDailyLogin")
        .Method<&Self::OnPopUpExit>("OnPopUpExit");
}

const Ref<IGameConfig>& DailyLoginUIView::GameConfig() {
    return _session.GameConfig();
}

const Ref<IPlayerSaveData>& DailyLoginUIView::PlayerSaveData() {
    return _session.PlayerSaveData();
}

void DailyLoginUIView::OnAwake() {
    // Without a trigger or a record the holder is left as it was, no cards are made and IsReady
    // stays false. OnClaim checks the same two references, so a tap then grants nothing.
    if (TryGetDailyLoginTrigger(GameConfig(), PlayerSaveData(), _triggerConfig, _triggerData)) {
        if (_dailyUIHolder) {
            _dailyUIHolder->SetActive(false);
        }
        // The task is not awaited, so waking ends before the cards exist. That is why the holder
        // is hidden first: it comes back once InitializeData has finished.
        static_cast<void>(InitializeData());
    }
    UICanvasView::OnAwake();
}

Task<> DailyLoginUIView::InitializeData() {
    // The stored index is zero-based and names the last claimed day. With 2 stored, index 3 is
    // claimable, which is the card numbered 4; with -1 stored, it is index 0, day 1.
    const int claimable = _triggerData->LastClaimedDailyLoginRewardIndexSinceLastRefresh() + 1;
    const std::vector<RewardList> days = _triggerConfig->Rewards();
    std::vector<Task<>> creations;
    for (int index = 0; index < std::ssize(days); ++index) {
        // A day without rewards gets no card but keeps its number, so the days after it do not
        // move up.
        if (days[index].empty() || !_dayRewardContainer) {
            continue;
        }
        const Ref<IRewardDefinition>& reward = days[index].front();
        creations.push_back(_dayRewardContainer->Initialize(reward, index + 1, false));
        // The claimable day gets two cards, its ordinary one in the row and the larger variant. If
        // the index is past the last day, no variant is made.
        if (index == claimable) {
            creations.push_back(_dayRewardContainer->Initialize(reward, index + 1, true));
        }
    }
    co_await WhenAll(std::move(creations));
    // The view may have been destroyed while the cards loaded, so no member may be touched before
    // this check.
    if (!IsAlive()) {
        co_return;
    }
    // This has to follow the wait, because marking a day whose card is not there yet does nothing
    // and is not tried again.
    SetClaimedOnPast();
    DateTime nextRefresh;
    // When the config can give no next refresh time, no countdown is started and its text keeps
    // what it had.
    if (_triggerConfig->TryGetNextRefreshTimeUTC(_triggerData->LastRefreshUTC(), nextRefresh)) {
        _countdownRoutine = StartRoutine(Countdown(nextRefresh));
    }
    if (_dailyUIHolder) {
        _dailyUIHolder->SetActive(true);
    }
    _isReady = true;
}

void DailyLoginUIView::SetClaimedOnPast() {
    if (!_dayRewardContainer) {
        return;
    }
    for (int index = 0; index <= _triggerData->LastClaimedDailyLoginRewardIndexSinceLastRefresh(); ++index) {
        _dayRewardContainer->PopClaimPast(index);
    }
}

void DailyLoginUIView::UpdateCountdown(TimeSpan timeRemaining) {
    if (_countdownText) {
        // Each part is padded to two digits, so 1 hour, 5 minutes and 9 seconds read 01:05:09.
        _countdownText->SetText(
            Format("{0:D2}:{1:D2}:{2:D2}", timeRemaining.Hours(), timeRemaining.Minutes(), timeRemaining.Seconds()));
    }
}

Routine DailyLoginUIView::Countdown(DateTime nextUnlock) {
    TimeSpan remaining;
    // The time left is worked out from the clock on each pass instead of being counted down, so
    // late wake-ups do not add up. The text is set before the first wait, and therefore at least
    // once.
    do {
        remaining = nextUnlock - DateTime::UtcNow();
        UpdateCountdown(remaining);
        co_await WaitSeconds(1.0f);
    } while (remaining > TimeSpan());
}

void DailyLoginUIView::OnClaim(const Click& click) {
    if (!_hasClaimed && _triggerData && _triggerConfig) {
        const int claimIndex = _triggerData->LastClaimedDailyLoginRewardIndexSinceLastRefresh() + 1;
        RewardList rewards;
        // Only a day that exists is stored: past the last day the record could never start a new cycle.
        if (_triggerConfig->TryGetRewards(claimIndex, rewards)) {
            // The flag and the index are set before anything is granted, so a second tap during
            // the same showing finds the claim already taken.
            _hasClaimed = true;
            _triggerData->SetLastClaimedDailyLoginRewardIndexSinceLastRefresh(claimIndex);
        }
        CheckReward(claimIndex);
    }
    // The click is resolved on every path, including taps that grant nothing, so the button is not
    // left waiting for an answer.
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

// Expects OnClaim to have stored the index already. It looks the rewards up again, and an index
// with no rewards ends here without a save or a popup.
void DailyLoginUIView::CheckReward(int claimIndex) {
    RewardList rewards;
    if (!_triggerConfig || !_triggerConfig->TryGetRewards(claimIndex, rewards)) {
        return;
    }
    RewardAmounts granted;
    for (const Ref<IRewardDefinition>& reward : rewards) {
        // A reward that cannot be claimed is left out of the popup's amounts and plays no effect,
        // while the rest of the day's rewards still go on.
        if (!RewardUtility::TryClaim(reward)) {
            continue;
        }
        const int quantity = ClaimedQuantity(reward);
        const Ref<IRewardConfig> config = reward->UntypedConfig().As<IRewardConfig>();
        AddReward(granted, config ? config->Content() : nullptr, static_cast<float>(quantity));

        const bool isGem = config.Is<GemRewardConfig>();
        Handle<ResourceIndicator> indicator;
        // Gems fly through a broadcast burst that starts at the larger card and plays the
        // container's feedback through its callback. PopClaim is therefore told below to skip its
        // own fliers, or the icons would fly twice.
        if (isGem && _dayRewardContainer) {
            OnResourceBurst burst;
            burst.resourceKey = config->Key();
            burst.resourceQuantity = quantity;
            burst.rewardDefinition = reward;
            burst.originTransform = _dayRewardContainer->DailyRewardVariantTransform();
            burst.callback =
                WhileAlive(_dayRewardContainer, [container = _dayRewardContainer](const Handle<SceneObject>& icon) {
                    container->FeedbackWrapper(icon);
                });
            GameSessionEventBroadcaster::Publish(burst);
        } else if (config.Is<PartyVoucherRewardConfig>()) {
            if (config->Key() == PotluckVoucherKey) {
                indicator = _potluckIndicator;
            } else if (config->Key() == ShindigVoucherKey) {
                indicator = _shindigIndicator;
            }
        } else if (config.Is<PrestigeMedalRewardConfig>()) {
            indicator = _prestigeIndicator;
        } else if (config.Is<InfiniteManaRewardConfig>() && _closePopUp) {
            _closePopUp->Play();
        }
        // The indicator gets its value before it is shown, and the container gets its listener
        // before PopClaim spawns the fliers.
        if (indicator) {
            indicator->SetValueFromSaveData(config->Key(), 0);
            indicator->GetObject()->SetActive(true);
            if (_dayRewardContainer) {
                _dayRewardContainer->AssignCurrentIndicator(indicator);
            }
        }
        if (_dayRewardContainer) {
            _dayRewardContainer->PopClaim(claimIndex, quantity, isGem);
        }
    }
    // One save covers the whole day and starts after the loop, when the new index and the grants
    // are both in place. The result is dropped, so the popup does not wait for the disk.
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    if (_rewardPopUp) {
        _rewardPopUp->InitializePresentRewards(granted, &IAcquisitionChannel::DailyLoginReward, nullptr, false);
    }
}

void DailyLoginUIView::SetCameraCanvas(const Ref<DailyLoginSceneOptions>& options) {
    // The assigned canvas is preferred, with the view's own as the fallback. Without a canvas or
    // options, nothing changes.
    const Handle<Canvas> canvas = _dailyLoginCanvas ? _dailyLoginCanvas : GetCanvas();
    if (!canvas || !options) {
        return;
    }
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetWorldCamera(options->Camera());
}

void DailyLoginUIView::DismissView(const Action<>& dismissed) {
    if (_rootView && _rootView->IsPresented()) {
        // The view that presented the root has to dismiss it; a root without a presenter is asked
        // to dismiss itself. The callback is captured by value because it may run after this
        // method has returned.
        const Handle<IUIView> presenter = _rootView->PresentingView() ? _rootView->PresentingView() : _rootView;
        presenter->Dismiss(_rootView, [dismissed](const auto&...) { dismissed.InvokeIfSet(); }, {});
        return;
    }
    // With nothing presented, the callback runs at once, so a caller can wait for it in either
    // case.
    dismissed.InvokeIfSet();
}

void DailyLoginUIView::CloseDailyLogin() {
    if (_dayRewardContainer) {
        // Plays the container's login feedback and does not dismiss the view itself. The icon
        // argument is ignored there, so null will do.
        _dayRewardContainer->FeedbackWrapper(nullptr);
    }
}

void DailyLoginUIView::OnPopUpExit() {
    // The namespace is needed because inside the class the plain name means this method and not
    // the event type.
    PopUpStackEventBroadcaster::Publish(FW2::OnPopUpExit{});
}

void DailyLoginUIView::OnDisable() {
    // The countdown is stopped before the view is dismissed, so it writes no more text while the
    // view goes away.
    _countdownRoutine.Stop();
    DismissView();
    UICanvasView::OnDisable();
}

void DailyLoginUIView::OnDestroy() {
    _sequenceDisposables.Clear();
    UICanvasView::OnDestroy();
}

void DailyLoginRewardsItemView::Describe(TypeBuilder<DailyLoginRewardsItemView>& type) {
    type.Field<&DailyLoginRewardsItemView::_template>("template");
}

void DailyLoginRewardsItemView::OnAwake() {
    _gameConfig = GameSessionUtility::GetGameConfig();
    _playerSaveData = GameSessionUtility::GetPlayerSaveData();
    // If the trigger or the player's record is missing, nothing is published and the pop-up stack
    // gets no calendar to show.
    if (!TryGetDailyLoginTrigger(_gameConfig, _playerSaveData, _triggerConfig, _triggerData)) {
        return;
    }
    OnPopUpAssigned request;
    request.popUpItem = _template;
    PopUpStackEventBroadcaster::Publish(request);
}

} // namespace Quill::FW2
