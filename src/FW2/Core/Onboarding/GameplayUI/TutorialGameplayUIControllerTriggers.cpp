/*
 * Decides when a tutorial step that waits for an event gives way. SetTrigger picks what to listen
 * to by the step's trigger: session broadcasts, the level's slots and payment handlers, or a
 * switch in the scene; the matching event then calls StartStep. The subscriptions gather in
 * _triggerDisposables, so that they can be dropped together. Two fields carry state beyond a
 * single handler: _currentItem hands the item of one trigger to a later process trigger, and
 * _remainingSlots counts down the slots whose coins are still awaited.
 */
#include "FW2/Core/Onboarding/GameplayUI/TutorialGameplayUIController.h"

#include "Engine/Async/Wait.h"
#include "FW2/Core/Config/Tutorials/TutorialStep.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Onboarding/Tutorial/VisitorSlotTutorialEventResponder.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Items/ItemStates.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

// What ends a step of a level's tutorial: each kind of trigger and what it listens to.
namespace Quill::FW2 {

namespace {

// Accepts an empty handle and an item without a config, so event items and _currentItem go in
// unchecked.
bool HasConfigKey(const Handle<IItem>& item, const std::string& key) {
    return item && item->Config() && item->Config()->Key() == key;
}

/// The key of the tutorial responder on the slot's object, or nothing without one.
std::string SlotKey(const Handle<IVisitorSlot>& slot) {
    const Handle<VisitorSlotBehaviour> behaviour = slot.As<VisitorSlotBehaviour>();
    const Handle<VisitorSlotTutorialEventResponder> responder =
        behaviour ? behaviour->GetComponent<VisitorSlotTutorialEventResponder>() : nullptr;
    return responder ? responder->Key() : std::string();
}

// Payments are matched by the responder on the handler's object, not by the one that SlotKey reads
// on the slot's.
std::string PaymentKey(const Handle<PaymentHandler>& handler) {
    const Handle<OnTutorialEventResponder> responder =
        handler ? handler->GetComponent<OnTutorialEventResponder>() : nullptr;
    return responder ? responder->Key() : std::string();
}

} // namespace

void TutorialGameplayUIController::SetTrigger() {
    if (!_currentStep->SetTrigger()) {
        return;
    }
    switch (const TutorialTrigger trigger = _currentStep->Trigger()) {
    case TutorialTrigger::ItemStoredEvent:
    case TutorialTrigger::ItemMergedEvent:
    case TutorialTrigger::ItemServedEvent:
    case TutorialTrigger::ItemDiscardedEvent:
        TriggerOnItem(trigger);
        break;
    case TutorialTrigger::SlotOccupiedEvent:
    case TutorialTrigger::SlotVacatedEvent:
    case TutorialTrigger::SlotBlockedEvent:
    case TutorialTrigger::SlotFreedEvent:
        TriggerOnSlot(trigger);
        break;
    case TutorialTrigger::CoinsPaidEvent:
    case TutorialTrigger::CoinsCollectedEvent:
        TriggerOnPayment(trigger);
        break;
    case TutorialTrigger::ProcessStoppedEvent:
        TriggerOnProcessStopped();
        break;
    case TutorialTrigger::AppetizerGivenEvent:
        _triggerDisposables += GameSessionEventBroadcaster::Subscribe<OnAppetizerGiven>(this, [this] { StartStep(); });
        break;
    case TutorialTrigger::NoCoinsOnCounterEvent:
        TriggerOnNoCoinsOnCounter();
        break;
    case TutorialTrigger::SwitchEvent:
        TriggerOnSwitch();
        break;
    case TutorialTrigger::PestEliminatedEvent:
        _triggerDisposables +=
            GameSessionEventBroadcaster::Subscribe<OnPestEliminatedEventData>(this, [this] { StartStep(); });
        break;
    }
}

void TutorialGameplayUIController::TriggerOnItem(TutorialTrigger trigger) {
    // Copied, here and in the other keyed helpers, because the handlers run later, when
    // _currentStep may be another step.
    const std::string key = _currentStep->TriggerKey();
    const auto onItem = [this, key](const Handle<IItem>& item) {
        if (HasConfigKey(item, key)) {
            // Set before StartStep, since a process trigger in a step that follows looks here for
            // the item to watch.
            _currentItem = item;
            StartStep();
        }
    };
    switch (trigger) {
    case TutorialTrigger::ItemStoredEvent:
        _triggerDisposables += GameSessionEventBroadcaster::Subscribe<IOnItemStoredEventData>(
            this, [onItem](const IOnItemStoredEventData& e) { onItem(e.item); });
        break;
    case TutorialTrigger::ItemMergedEvent:
        _triggerDisposables += GameSessionEventBroadcaster::Subscribe<IOnItemMergedEventData>(
            this, [onItem](const IOnItemMergedEventData& e) { onItem(e.item); });
        break;
    case TutorialTrigger::ItemServedEvent:
        _triggerDisposables += GameSessionEventBroadcaster::Subscribe<IOnItemServedEventData>(
            this, [onItem](const IOnItemServedEventData& e) { onItem(e.item); });
        break;
    default:
        _triggerDisposables += GameSessionEventBroadcaster::Subscribe<IOnItemDiscardedEventData>(
            this, [onItem](const IOnItemDiscardedEventData& e) { onItem(e.item); });
        break;
    }
}

void TutorialGameplayUIController::TriggerOnSlot(TutorialTrigger trigger) {
    const std::string key = _currentStep->TriggerKey();
    const auto onKeyedSlot = [this, key](const Handle<IVisitorSlot>& slot) {
        if (SlotKey(slot) == key) {
            StartStep();
        }
    };
    // SlotFreedEvent ignores the step's key: any slot will do, as long as _remainingSlots, which
    // TriggerOnNoCoinsOnCounter fills, is empty.
    const auto onAnyFreed = [this](const Handle<IVisitorSlot>& /*slot*/) {
        if (_remainingSlots.empty()) {
            StartStep();
        }
    };
    for (const Handle<VisitorSlotBehaviour>& slot : AllSlots()) {
        switch (trigger) {
        case TutorialTrigger::SlotOccupiedEvent:
            _triggerDisposables += slot->OnOccupiedAsObservable().Subscribe(this, onKeyedSlot);
            break;
        case TutorialTrigger::SlotVacatedEvent:
            _triggerDisposables += slot->OnVacatedAsObservable().Subscribe(this, onKeyedSlot);
            break;
        case TutorialTrigger::SlotBlockedEvent:
            _triggerDisposables += slot->OnBlockedAsObservable().Subscribe(this, onKeyedSlot);
            break;
        default:
            _triggerDisposables += slot->OnFreedAsObservable().Subscribe(this, onAnyFreed);
            break;
        }
    }
}

void TutorialGameplayUIController::TriggerOnPayment(TutorialTrigger trigger) {
    const std::string key = _currentStep->TriggerKey();
    const auto onPayment = [this, key](const Handle<PaymentHandler>& handler) {
        if (PaymentKey(handler) == key) {
            StartStep();
        }
    };
    for (const Handle<VisitorSlotBehaviour>& slot : AllSlots()) {
        const Handle<PaymentHandler> handler = slot->PaymentHandler();
        if (!handler) {
            continue;
        }
        _triggerDisposables += trigger == TutorialTrigger::CoinsPaidEvent
                                   ? handler->OnPaidAsObservable().Subscribe(this, onPayment)
                                   : handler->OnCollectedAsObservable().Subscribe(this, onPayment);
    }
}

void TutorialGameplayUIController::TriggerOnProcessStopped() {
    const std::string key = _currentStep->TriggerKey();
    // An item that an earlier trigger noted, and that bears this key, is watched at once.
    // Otherwise the watch starts with the next merge that yields such an item; if several merge,
    // each is watched, and the first to finish processing moves the lesson on.
    if (HasConfigKey(_currentItem, key)) {
        WatchProcessing(_currentItem);
        return;
    }
    _triggerDisposables += GameSessionEventBroadcaster::Subscribe<IOnItemMergedEventData>(
        this, [this, key](const IOnItemMergedEventData& merged) {
            if (HasConfigKey(merged.item, key)) {
                WatchProcessing(merged.item);
            }
        });
}

void TutorialGameplayUIController::WatchProcessing(const Handle<IItem>& item) {
    // The filter has to come before First. If an item loses some other state and then its
    // processing state, the first loss is dropped and the second ends the step; with the order
    // reversed, First would spend itself on the other state and nothing would follow.
    _triggerDisposables += item->OnStateRemovedAsObservable()
                               .Where([](const Ref<IItemState>& state) { return state.Is<IProcessingItemState>(); })
                               .First()
                               .Subscribe(this, [this] {
                                   // Forgotten before StartStep, so that a further process trigger
                                   // with the same key waits for a fresh merge instead of watching
                                   // this item again.
                                   _currentItem = nullptr;
                                   StartStep();
                               });
}

void TutorialGameplayUIController::TriggerOnNoCoinsOnCounter() {
    // Slots left over from an earlier step could keep the list from running empty.
    _remainingSlots.clear();
    for (const Handle<VisitorSlotBehaviour>& slot : AllSlots()) {
        const Handle<PaymentHandler> handler = slot->PaymentHandler();
        if (!handler) {
            break;
        }
        if (handler->Payments() <= 0.0f) {
            continue;
        }
        _remainingSlots.push_back(slot);
        _triggerDisposables += slot->OnFreedAsObservable().Subscribe(this, [this](const Handle<IVisitorSlot>& freed) {
            // With two slots on the list, the first one freed leaves 1 and the step stays; the
            // second leaves 0 and StartStep runs. The event awaited is the slot's freeing, not the
            // collecting of its coins.
            std::erase(_remainingSlots, freed.As<VisitorSlotBehaviour>());
            if (_remainingSlots.empty()) {
                StartStep();
            }
        });
    }
    // No counter holds coins: there is nothing to wait for, so the step gives way once it has been seen.
    if (_remainingSlots.empty()) {
        StartRoutine(AdvanceNextFrame(_currentStep));
    }
}

// The step is held by value, so it outlives the wait and can be compared afterwards. If a tap or
// another event has moved the lesson on during that frame, the comparison fails and the newer step
// is not skipped.
Routine TutorialGameplayUIController::AdvanceNextFrame(Ref<TutorialStep> step) {
    co_await NextFrame();
    if (_currentStep == step) {
        StartStep();
    }
}

void TutorialGameplayUIController::TriggerOnSwitch() {
    const std::string key = _currentStep->TriggerKey();
    const Handle<GameSceneController> owner = GameSceneUtility::GetOwningGameSceneController(*this);
    Handle<IGameSceneBehaviour> behaviour;
    // The key must name a behaviour registered with the scene that owns this controller, and that
    // behaviour must be a TriggerSwitch; in any other case nothing is subscribed.
    if (key.empty() || !owner || !owner->TryGetRegisteredGameSceneBehaviour(key, behaviour) ||
        !behaviour.Is<TriggerSwitch>()) {
        return;
    }
    const Handle<TriggerSwitch> trigger = behaviour.As<TriggerSwitch>();
    // Either flip counts, so the step works the same whichever way the switch stands when it
    // begins.
    _triggerDisposables += trigger->OnSwitchOnAsObservable().Subscribe(this, [this] { StartStep(); });
    _triggerDisposables += trigger->OnSwitchOffAsObservable().Subscribe(this, [this] { StartStep(); });
}

} // namespace Quill::FW2
