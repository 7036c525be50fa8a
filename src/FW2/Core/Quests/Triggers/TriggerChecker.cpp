/*
 * Drives a screen element from one of the player's trigger records, raising an event for available
 * or for cooling down. Enabling finds the record, subscribes to its refreshes and runs a first
 * check; each later refresh of the record runs the check again. The check asks the subclass's test
 * whether the trigger is available, and otherwise works out the next refresh time from the config
 * and starts a one-second countdown. Disabling ends both subscriptions but keeps the record for
 * the next enable.
 */
#include "FW2/Core/Quests/Triggers/TriggerChecker.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Streams.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Save/Triggers/RefillTriggerRecords.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"

namespace Quill::FW2 {

QUILL_REGISTER(TriggerCheckerBase, BaseBehaviour);
QUILL_REGISTER(DailyPartyTriggerChecker, TriggerCheckerBase);
QUILL_REGISTER(IncentivizedAdAllowanceTriggerChecker, TriggerCheckerBase);

void TriggerCheckerBase::Describe(TypeBuilder<TriggerCheckerBase>& type) {
    type.Field<&TriggerCheckerBase::_cooldownTextEvent>("cooldownTextEvent")
        .Field<&TriggerCheckerBase::_onAvailable>("onAvailable")
        .Field<&TriggerCheckerBase::_onCooldown>("onCooldown")
        .Method<&TriggerCheckerBase::Refresh>("Refresh");
}

Ref<IPlayerSaveData> TriggerCheckerBase::PlayerData() {
    return GameSessionUtility::GetPlayerSaveData();
}

Ref<IGameConfig> TriggerCheckerBase::GameConfig() {
    return GameSessionUtility::GetGameConfig();
}

void TriggerCheckerBase::OnEnable() {
    // The record is searched for only while none is held. If the player has none yet, the search
    // is repeated at the next enable.
    if (!_triggerData) {
        _triggerData = FindTriggerData();
    }
    if (!_triggerData) {
        return;
    }
    _onRefreshDisposable = _triggerData->OnRefreshAsObservable().Subscribe(this, [this] { Refresh(); });
    _cooldown = false;
    if (_cooldownTextEvent) {
        LocalizedString& text = _cooldownTextEvent->StringReference();
        // At needs an existing entry, so a missing variable is first added as a string.
        if (!text.Variables().Contains(COOLDOWN_VAR)) {
            text.SetVariable(COOLDOWN_VAR, std::string());
        }
        // A variable set up as another kind, such as a number, turns the countdown text off; the
        // events are still raised.
        _cooldown = text.Variables().At(COOLDOWN_VAR).GetKind() == TextArgument::Kind::Text;
    }
    Refresh();
}

void TriggerCheckerBase::OnDisable() {
    _onRefreshDisposable.Dispose();
    _onRefreshDisposable = {};
    _onCooldownDisposable.Dispose();
    _onCooldownDisposable = {};
}

void TriggerCheckerBase::Refresh() {
    Handle<ReachabilityVerifier> reachability;
    // While offline neither event is raised, so the element keeps the state it last showed.
    if (!ReachabilityVerifier::TryGetRegisteredInstance(reachability) || !reachability->IsOnline() || !_triggerData) {
        return;
    }
    if (IsAvailable(_triggerData)) {
        // A countdown that an earlier check started runs on until the record's next refresh.
        _onAvailable.Raise();
        return;
    }
    const Ref<IGameConfig> gameConfig = GameConfig();
    Ref<ITriggerDefinition> definition;
    DateTime nextRefreshTimeUtc;
    // Each step fills what the next one reads, so the order is fixed. When no next refresh time
    // can be found, onCooldown isn't raised either.
    if (!gameConfig || !gameConfig->Triggers()->Triggers()->TryGetTrigger(_triggerData->Key(), definition) ||
        !definition->Config() ||
        !definition->Config()->TryGetNextRefreshTimeUTC(_triggerData->LastRefreshUTC(), nextRefreshTimeUtc)) {
        return;
    }
    StartCountdown(nextRefreshTimeUtc);
    // Writes the time at once, so the text doesn't have to wait for the interval's first tick.
    OnCooldown(nextRefreshTimeUtc);
    _onCooldown.Raise();
}

void TriggerCheckerBase::StartCountdown(DateTime nextRefreshTimeUtc) {
    // Refresh can run many times during one cooldown; ending the former countdown keeps two of
    // them from writing to the same text.
    _onCooldownDisposable.Dispose();
    _onCooldownDisposable =
        Interval(1.0f).TakeUntil(_triggerData->OnRefreshAsObservable()).Subscribe(this, [this, nextRefreshTimeUtc] {
            OnCooldown(nextRefreshTimeUtc);
        });
}

void TriggerCheckerBase::OnCooldown(DateTime nextRefreshTimeUtc) {
    if (!_cooldown || !_cooldownTextEvent) {
        return;
    }
    // Only the hours of the day are shown, without a sign: past the refresh time it counts up again.
    const TimeSpan remaining = nextRefreshTimeUtc - DateTime::UtcNow();
    // With 26 hours left the text reads 02:00:00, and five seconds past the refresh time it reads
    // 00:00:05.
    _cooldownTextEvent->StringReference().SetVariable(COOLDOWN_VAR, remaining.ToString(R"(hh\:mm\:ss)"));
}

template <class T>
Ref<ITriggerData> TriggerChecker<T>::FindTriggerData() const {
    const Ref<IPlayerSaveData> playerData = PlayerData();
    if (!playerData) {
        return nullptr;
    }
    for (const Ref<ITriggerData>& trigger : playerData->Triggers()->Triggers()) {
        if (trigger.Is<T>()) {
            return trigger;
        }
    }
    return nullptr;
}

// FindTriggerData is defined in this source file and not in the header, so every record kind with
// a checker needs an instantiation here, or linking fails.
template class TriggerChecker<IDailyPartyTriggerData>;
template class TriggerChecker<IIncentivizedAdAllowanceTriggerData>;

DailyPartyTriggerChecker::AvailabilityTest DailyPartyTriggerChecker::OnAvailableDelegate() const {
    // The test captures nothing, so one shared instance serves all checkers.
    static const AvailabilityTest freePartyLeft = [](const Ref<IDailyPartyTriggerData>& trigger) {
        return trigger->FreePotluckUsesSinceLastRefresh() > 0;
    };
    return freePartyLeft;
}

void IncentivizedAdAllowanceTriggerChecker::Describe(TypeBuilder<IncentivizedAdAllowanceTriggerChecker>& type) {
    type.Field<&IncentivizedAdAllowanceTriggerChecker::_incentivizedAdTicket>("incentivizedAdTicket");
}

IncentivizedAdAllowanceTriggerChecker::AvailabilityTest
IncentivizedAdAllowanceTriggerChecker::OnAvailableDelegate() const {
    // The key is copied into the test, which therefore doesn't depend on this checker staying
    // alive. IsAvailable asks for a new test each time, so a changed ticket config is picked up at
    // the next check.
    const std::string ticketKey = _incentivizedAdTicket.ConfigKey();
    return [ticketKey](const Ref<IIncentivizedAdAllowanceTriggerData>& /*trigger*/) {
        Ref<IGameConfig> gameConfig;
        Ref<IPlayerSaveData> playerData;
        Ref<IResourceDefinition> resource;
        Ref<CountableResourceData> tickets;
        // The && chain fills each reference before the next call uses it. A player without a
        // ticket record counts as having no tickets.
        return GameSessionUtility::GetAndInitialize(gameConfig, playerData) &&
               gameConfig->Content()->Resources()->TryGetResource(ticketKey, resource) &&
               playerData->Inventory()->TryGetResource(resource, tickets) && tickets && tickets->Quantity() > 0;
    };
}

} // namespace Quill::FW2
