/*
 * Draws the player's mana and keeps it in step with the save: the count, a clock to the next
 * refill and, while infinite mana lasts, the time left in place of the count. SetOptionsData sets
 * it up for a chapter, and its order matters: following the universal mana also loads the refill
 * trigger's config, without which UpdateManaAmountText treats that mana as not held. From then on
 * a change in the followed record redraws the count and restarts the refill countdown, while two
 * routines move the clocks. Chest signals freeze and release the count, and purchases arrive
 * through SpawnFlyer and ActivateInfiniteManaTrigger.
 */
#include "FW2/Core/Rewards/Panels/ManaIndicator.h"
#include "Engine/Animation/Feedback/CountToEffect.h"
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/RunningGame.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerKinds.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Rewards/Panels/ManaTypeChecker.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Save/Triggers/GiftTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Save/Triggers/RefillTriggerRecords.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <cstdint>

namespace Quill::FW2 {

QUILL_REGISTER(ManaIndicator, BaseBehaviour);

namespace {

constexpr std::string_view MinuteTimeArgument = "MINUTE_TIME";
constexpr std::string_view SecondTimeArgument = "SECOND_TIME";

// Pads to two figures for the clocks: 7 gives "07", 12 gives "12".
std::string TwoDigits(int value) {
    return value < 10 ? "0" + std::to_string(value) : std::to_string(value);
}

// Follows the links from the game config to one trigger's config and gives false at the first that
// is missing, so after true `config` is not null. It comes back as the base type: callers cast it
// to the kind they need and check the result.
bool TryGetTriggerConfig(const Ref<IGameConfig>& gameConfig, std::string_view key, Ref<TriggerConfig>& config) {
    const Ref<GameTriggersConfig> triggers = gameConfig ? gameConfig->Triggers() : nullptr;
    Ref<TriggerDefinition> trigger;
    if (!triggers || !triggers->Triggers() || !triggers->Triggers()->TryGetTrigger(key, trigger) || !trigger) {
        return false;
    }
    config = trigger->Config();
    return static_cast<bool>(config);
}

/// The chapter's record in the season the player visited last.
bool TryGetChapterData(const Ref<IChapterDefinition>& chapter, Ref<IChapterSaveData>& chapterData) {
    Ref<ISeasonSaveData> seasonData;
    // The chain stops at the first failure, so the chapter and the season are tested before they
    // are used. A record that is found but empty counts as missing too.
    return chapter && GameSessionUtility::GetLastVisitedSeasonData(seasonData) && seasonData &&
           seasonData->TryGetChapter(chapter->Key(), chapterData) && chapterData;
}

} // namespace

// The quoted names are separate from the C++ ones, so renaming a member does not change the name
// it is registered under.
void ManaIndicator::Describe(TypeBuilder<ManaIndicator>& type) {
    type.Field<&ManaIndicator::_refillTimeLocalizedString>("refillTimeLocalizedString")
        .Field<&ManaIndicator::_manaCountText>("manaCountText")
        .Field<&ManaIndicator::_refillTimeBG>("refillTimeBG")
        .Field<&ManaIndicator::_refillTimeText>("refillTimeText")
        .Field<&ManaIndicator::_infiniteManaText>("infiniteManaText")
        .Field<&ManaIndicator::_infiniteManaIcon>("infiniteManaIcon")
        .Field<&ManaIndicator::_loader>("loader")
        .Field<&ManaIndicator::_canvasGroup>("canvasGroup")
        .Field<&ManaIndicator::_exitAnim>("exitAnim")
        .Field<&ManaIndicator::_updateResourceAmountAnimation>("updateResourceAmountAnimation")
        .Method<&ManaIndicator::OnManaIndicatorClicked>("OnManaIndicatorClicked")
        .Method<&ManaIndicator::ResolveClicks>("ResolveClicks")
        .Method<&ManaIndicator::PlayExitAnim>("PlayExitAnim")
        .Method<&ManaIndicator::ReleaseSpawnHandler>("ReleaseSpawnHandler");
}

void ManaIndicator::OnAwake() {
    _manaChecker = New<ManaTypeChecker>();
    // Showing the indicator is its animation's work.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }
    for (const Handle<AsyncRuntimeAssetLoader>& loader : _loader) {
        if (loader) {
            loader->LoadAsset();
        }
    }
    // The two signals work as a pair: the first freezes the count, the second releases it and
    // catches up with the save.
    _chestOpened = GameSessionEventBroadcaster::Subscribe(this, &ManaIndicator::HoldForChest);
    _chestUnpacked = GameSessionEventBroadcaster::Subscribe(this, &ManaIndicator::ShowChestsMana);
}

void ManaIndicator::HoldForChest(const IOnChestOpened& /*signal*/) {
    _isHeldForChest = true;
}

void ManaIndicator::ShowChestsMana(const IOnChestRewardsUnpacked& /*signal*/) {
    // The flag has to fall first, as UpdateManaAmountText returns early while it is set.
    _isHeldForChest = false;
    UpdateManaAmountText();
}

void ManaIndicator::OnDisable() {
    // From here a change of mana no longer redraws the count, until SubscribeToManaPropertyChanged
    // runs again.
    _manaDisposable.Dispose();
}

void ManaIndicator::OnDestroy() {
    _infManaCountdownCoroutine.Stop();
}

void ManaIndicator::SetOptionsData(const Handle<Transform>& /*parent*/, const Handle<IUIResolver>& resolver,
                                   const Ref<ISeasonDefinition>& /*season*/, const Ref<IChapterDefinition>& chapter) {
    _resolver = resolver;
    _chapterDefinition = chapter;
    SubscribeToManaPropertyChanged();
    UpdateManaAmountText();
    // No time is added by a change of chapter, so a countdown that is already running carries on
    // undisturbed.
    ActivateInfiniteManaTrigger(false);
}

void ManaIndicator::OnChapterChange(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter) {
    // The resolver from the first setup is kept. The parent can be null because SetOptionsData
    // does not read it.
    SetOptionsData(nullptr, _resolver, season, chapter);
}

// Follows one record at a time: the universal mana if the inventory has a record of it, even one
// at 0, otherwise the chapter's own mana. If neither can be found it returns without a
// subscription.
void ManaIndicator::SubscribeToManaPropertyChanged() {
    // The old record is let go before any early return, so a chapter without mana does not stay
    // tied to the previous chapter's record.
    _manaDisposable.Dispose();
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return;
    }
    Ref<CountableResourceData> followed;
    const Ref<ManaDefinition>& universal = gameConfig->Content()->UniversalMana();
    if (universal && playerData->Inventory()->TryGetResource(universal, followed) && followed) {
        InitializeManaRefillTimerDisplay();
    } else {
        if (_refillTimeBG) {
            // The refill clock belongs to the universal mana, so it has no place beside a
            // chapter's own.
            _refillTimeBG->SetActive(false);
        }
        Ref<IChapterSaveData> chapterData;
        if (!TryGetChapterData(_chapterDefinition, chapterData)) {
            return;
        }
        const Ref<ManaDefinition> chapterMana = _chapterDefinition->Config()->Mana();
        if (chapterMana) {
            // A chapter whose mana has no record yet gets one here, so that there is something to
            // subscribe to before the first mana comes in.
            chapterData->TryInitializeResourceIfNotExists(chapterMana, followed);
        }
        if (!chapterMana || !chapterData->TryGetResource(chapterMana, followed) || !followed) {
            return;
        }
    }
    _manaDisposable = followed->PropertyChanged().Subscribe(this, [this] { OnManaUpdated(); });
}

// Redraws the count from the save. When it is held for a chest, or the chapter has no save record,
// the old text simply stays.
void ManaIndicator::UpdateManaAmountText() {
    Ref<IChapterSaveData> chapterData;
    if (_isHeldForChest || !TryGetChapterData(_chapterDefinition, chapterData) || !_manaCountText) {
        return;
    }
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    // The result is not tested here, as the null checks below cover a session that is not ready:
    // the universal mana then counts as not held.
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    Ref<CountableResourceData> universalRecord;
    const Ref<ManaDefinition> universal = gameConfig ? gameConfig->Content()->UniversalMana() : nullptr;
    // The refill config is part of the condition because its threshold is written beside the
    // universal count.
    const bool holdsUniversal = universal && playerData &&
                                playerData->Inventory()->TryGetResource(universal, universalRecord) &&
                                universalRecord && _manaRefillTriggerConfig;
    Ref<CountableResourceData> chapterRecord;
    const Ref<ManaDefinition> chapterMana = _chapterDefinition->Config()->Mana();
    const bool holdsChapterMana =
        chapterMana && chapterData->TryGetResource(chapterMana, chapterRecord) && chapterRecord;
    // The count is the mana that Play takes: the universal mana first, the venue's own only once that has run out.
    // A venue's mana won as a reward must not hide the universal mana that Play goes on spending.
    _shownThreshold = std::nullopt;
    // With a threshold of 5: universal 3 and chapter 4 show 3 beside 5; universal 0 and chapter 4
    // show 4 alone; both at 0 show 0 beside 5, since the chapter has nothing to offer either.
    if (holdsUniversal && (universalRecord->Quantity() > 0 || !holdsChapterMana || chapterRecord->Quantity() <= 0)) {
        _shownThreshold = _manaRefillTriggerConfig->ManaThreshold();
        _manaCountText->SetText(ManaCountText(universalRecord->Quantity()));
        return;
    }
    // The threshold was cleared above, so this is a bare figure, and 0 when the chapter has no
    // mana record.
    _manaCountText->SetText(ManaCountText(holdsChapterMana ? chapterRecord->Quantity() : 0));
}

// Relies on the threshold left by the last UpdateManaAmountText, which must therefore set it
// before asking for the text.
std::string ManaIndicator::ManaCountText(int mana) const {
    return _shownThreshold ? AmountText::Ratio(mana, *_shownThreshold) : AmountText::Figure(mana);
}

// Finds the refill trigger's config and saved data, then starts the clock. Both are kept once
// found; a lookup that fails is tried again on the next call. If only the data is missing, the
// config stays, and the count can already show its threshold.
void ManaIndicator::InitializeManaRefillTimerDisplay() {
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return;
    }
    if (!_manaRefillTriggerConfig) {
        Ref<TriggerConfig> config;
        if (!TryGetTriggerConfig(gameConfig, ManaRefillTriggerKey, config)) {
            return;
        }
        // The cast gives null for a trigger of another kind, and the clock is then not started.
        _manaRefillTriggerConfig = config.As<ManaRefillTriggerConfig>();
        if (!_manaRefillTriggerConfig) {
            return;
        }
    }
    if (!_manaRefillTriggerData) {
        if (!playerData->Triggers()->TryGetTrigger(_manaRefillTriggerConfig->Key(), _manaRefillTriggerData)) {
            return;
        }
    }
    _refillTimerArgumentsDict.clear();
    // Both arguments exist from the start, so the localized text has a value for each before the
    // first step fills them in.
    _refillTimerArgumentsDict[std::string(MinuteTimeArgument)] = "0";
    _refillTimerArgumentsDict[std::string(SecondTimeArgument)] = "0";
    // Set only once config and data are both there, as OnManaUpdated takes it as leave to restart
    // the countdown.
    _manaRefillInitialized = true;
    StartRefillCountdown();
}

void ManaIndicator::StartRefillCountdown() {
    // Stopping the old routine first keeps two of them from writing to the same text.
    _refillCountdown.Stop();
    _refillCountdown = StartRoutine(ManaRefillCountdown());
}

// Shows the clock while the universal mana is below the refill's threshold and ends as soon as it
// is reached. The routine does not wake up again by itself: OnManaUpdated starts a new one when
// mana is spent.
Routine ManaIndicator::ManaRefillCountdown() {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    if (!GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !playerData || !_manaRefillTriggerConfig ||
        !_manaRefillTriggerData) {
        co_return;
    }
    Ref<CountableResourceData> mana;
    const Ref<ManaDefinition>& universal = gameConfig->Content()->UniversalMana();
    if (!universal || !playerData->Inventory()->TryGetResource(universal, mana) || !mana) {
        co_return;
    }
    if (_refillTimeBG) {
        _refillTimeBG->SetActive(true);
    }
    while (true) {
        // The quantity is read afresh at each step, so a refill or purchase is noticed during the
        // countdown. With a threshold of 5, 4 mana keeps the clock running, while 5 or 11 hides
        // it.
        if (mana->Quantity() >= _manaRefillTriggerConfig->ManaThreshold()) {
            if (_refillTimeBG) {
                _refillTimeBG->SetActive(false);
            }
            co_return;
        }
        DateTime next;
        // Without a next refresh time the text keeps its last value and the loop tries again at
        // the next step.
        if (_manaRefillTriggerConfig->TryGetNextRefreshTimeUTC(_manaRefillTriggerData->LastRefreshUTC(), next)) {
            UpdateManaRefillTimerDisplay(next - DateTime::UtcNow());
        }
        // Steps shorter than a second keep the shown seconds from lagging visibly or skipping a
        // figure.
        co_await WaitSeconds(RefillStepSeconds);
    }
}

void ManaIndicator::UpdateManaRefillTimerDisplay(TimeSpan remaining) {
    // 4 minutes 7 seconds become "04" and "07"; where they stand in the sentence is up to the
    // localized string.
    _refillTimerArgumentsDict[std::string(MinuteTimeArgument)] = TwoDigits(remaining.Minutes());
    _refillTimerArgumentsDict[std::string(SecondTimeArgument)] = TwoDigits(remaining.Seconds());
    NamedArguments arguments;
    for (const auto& [name, value] : _refillTimerArgumentsDict) {
        arguments[name] = value;
    }
    if (_refillTimeText) {
        _refillTimeText->SetText(_refillTimeLocalizedString.GetLocalizedString(arguments));
    }
}

void ManaIndicator::OnManaUpdated() {
    UpdateManaAmountText();
    // The countdown ends at the threshold, so a drop from 5 to 4 needs a new one. Before the
    // trigger has been found there is nothing to start.
    if (_manaRefillInitialized) {
        StartRefillCountdown();
    }
}

// Compares the saved end of infinite mana with the current time and switches between the clock and
// the count. Without the trigger's config or saved data the display stays as it is.
void ManaIndicator::ActivateInfiniteManaTrigger(bool addTime) {
    const auto [gameConfig, playerData] = RunningGame::Get();
    if (!playerData) {
        return;
    }
    Ref<TriggerConfig> config;
    if (!TryGetTriggerConfig(gameConfig, InfiniteManaTriggerKey, config)) {
        return;
    }
    const Ref<InfiniteManaTriggerConfig> infiniteConfig = config.As<InfiniteManaTriggerConfig>();
    Ref<IInfiniteManaTriggerData> data;
    if (!playerData->Triggers()->TryGetTrigger(InfiniteManaTriggerKey, data)) {
        return;
    }
    if (data->EndManaTime() > DateTime::UtcNow()) {
        ToggleInfiniteMana(true);
        DateTime next;
        // A running countdown is left alone, so repeated checks do not pile up routines. `next`
        // serves only this test; the countdown itself runs to the saved end.
        if (!_infManaCountdownCoroutine.IsRunning() && infiniteConfig &&
            infiniteConfig->TryGetNextRefreshTimeUTC(data->StartManaTime(), next)) {
            StartInfiniteCountdown(data->EndManaTime());
        }
    } else {
        ToggleInfiniteMana(false);
    }
    if (addTime) {
        // The routine holds its end time by value and would go on counting to the old one, so a
        // moved end needs a fresh start.
        _infManaCountdownCoroutine.Stop();
        StartInfiniteCountdown(data->EndManaTime());
    }
}

void ManaIndicator::StartInfiniteCountdown(DateTime endTimeUTC) {
    _infManaCountdownCoroutine = StartRoutine(InfiniteManaCountdown(endTimeUTC));
}

// Redraws the time left once a second. The end is judged by the value drawn before the wait, so
// the final reading stays up for about a second before the normal count returns.
Routine ManaIndicator::InfiniteManaCountdown(DateTime endTimeUTC) {
    while (true) {
        const TimeSpan remaining = endTimeUTC - DateTime::UtcNow();
        UpdateInfiniteMana(remaining);
        co_await WaitSeconds(1.0f);
        if (remaining.Ticks() <= 0) {
            // The handle is emptied before the call, so that IsRunning no longer reports this
            // routine and a new countdown can start if the saved end has moved on meanwhile.
            _infManaCountdownCoroutine = {};
            ActivateInfiniteManaTrigger(false);
            co_return;
        }
    }
}

// The infinite mana's text and the count take turns: turning one on turns the other off.
void ManaIndicator::ToggleInfiniteMana(bool on) {
    if (_infiniteManaText) {
        _infiniteManaText->GetObject()->SetActive(on);
    }
    if (_infiniteManaIcon) {
        _infiniteManaIcon->SetActive(on);
    }
    if (_manaCountText) {
        _manaCountText->GetObject()->SetActive(!on);
    }
}

// The hours come from the total ticks and do not wrap after a day: 26 h 5 min 7 s gives
// "26:05:07". The leading figure is not padded, the ones after it are.
std::string ManaIndicator::InfiniteManaText(TimeSpan remaining) {
    // Durations of an hour or more get their hours in front, so that 1 h 5 min 7 s does not read as 15:07.
    const std::int64_t hours = remaining.Ticks() / TimeSpan::TicksPerHour;
    if (hours >= 1) {
        return Format("{0}:{1}:{2}", hours, TwoDigits(remaining.Minutes()), TwoDigits(remaining.Seconds()));
    }
    return Format("{0}:{1}", remaining.Minutes(), TwoDigits(remaining.Seconds()));
}

void ManaIndicator::UpdateInfiniteMana(TimeSpan remaining) {
    if (!_infiniteManaText) {
        return;
    }
    _infiniteManaText->SetText(InfiniteManaText(remaining));
    // The countdown may be running while the text is still switched off, so each step makes sure
    // that it can be seen.
    if (!_infiniteManaText->GetObject()->IsActiveSelf()) {
        _infiniteManaText->GetObject()->SetActive(true);
    }
}

void ManaIndicator::SpawnFlyer(int currentMana, int targetMana) {
    if (_updateResourceAmountAnimation) {
        if (const Handle<CountToEffect> count = _updateResourceAmountAnimation->FindEffect<CountToEffect>()) {
            if (_manaCountText) {
                // Puts the starting value on screen at once, as the save, and so the count, may
                // already be at the target.
                _manaCountText->SetText(ManaCountText(currentMana));
            }
            // The count keeps the pill's form, the refill's threshold beside the universal mana: "11/5" to "16/5".
            count->SetFormat(_shownThreshold ? "{0}/{1}" : "{0}");
            count->SetCompositeValue(_shownThreshold.value_or(0));
            count->SetRange(currentMana, targetMana);
            _updateResourceAmountAnimation->Play();
        }
    }
    if (_manaResourceAnimator) {
        // At least one icon's worth is sent: from 11 to 16 the amount is 5, from 5 to 5 it is
        // still 1.
        _manaResourceAnimator->SetAmountToAnimate("mana", std::max(1, targetMana - currentMana));
        _manaResourceAnimator->SpawnResource("mana");
    }
}

// Publishes a request for the popup instead of opening it. The click stays unresolved until the
// receiver runs onShowCallback.
void ManaIndicator::OnManaIndicatorClicked(const Click& click) {
    OnSpawnBuyManaPopupEventData request;
    request.popupHandlerKey = _buyManaPopupHandlerKey;
    request.chapterKey = _chapterDefinition ? _chapterDefinition->Key() : std::string();
    request.spawnedFromPlayButton = false;
    // The click is captured by value because the parameter is a reference that may be gone by
    // then. WhileAlive ties the callback to this indicator, which the popup may outlast.
    request.onShowCallback = WhileAlive(this, [this, click] { ResolveClicks(click); });
    request.onCloseCallback = nullptr;
    request.manaResourceAnimator = _manaResourceAnimator;
    request.manaIndicator = this;
    GameSessionEventBroadcaster::Publish(request);
}

void ManaIndicator::ResolveClicks(const Click& click) {
    // Both resolve on the next frame, the other resolver first, as the routines run in the order they start.
    if (_resolver) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(_resolver, click));
    }
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

void ManaIndicator::PlayExitAnim() {
    if (_exitAnim) {
        _exitAnim->Play();
    }
}

void ManaIndicator::ReleaseSpawnHandler() {
    _spawnHandle = nullptr;
}

} // namespace Quill::FW2
