/*
 * Connects gameplay happenings to a `HapticFeedbackController`: one component reacts to a chosen
 * interaction with an item view, the other to the completion of a timer. Both subscribe when
 * enabled and call `PlayHaptics`, so the controller's own gate still decides whether anything is
 * felt. Missing references simply mean that no subscription is made.
 */
#include "FW2/Core/InLevel/Settings/HapticGameplayTriggers.h"

#include "FW2/Core/InLevel/Settings/HapticFeedbackController.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/Items/Views/ItemView.h"

namespace Quill::FW2 {

QUILL_REGISTER(TriggerHapticsOnGameplayItemViewInteraction, BaseBehaviour);
QUILL_REGISTER(TriggerHapticsOnToolRuinationComplete, BaseBehaviour);

namespace {

/// The item view's stream of one kind of handling; false for a value that names none.
bool TryGetInteractionStream(const ItemView& view, ItemViewInteractionType interaction,
                             Observable<Handle<ItemView>>& stream) {
    // There is no default case, so a value outside the enum falls through to `false` and leaves
    // `stream` untouched. A new interaction type needs its own case here, or its trigger stays
    // silent.
    switch (interaction) {
    case ItemViewInteractionType::OnTap:
        stream = view.OnTapAsObservable();
        return true;
    case ItemViewInteractionType::OnDragStart:
        stream = view.OnDragStartAsObservable();
        return true;
    case ItemViewInteractionType::OnDragRelease:
        stream = view.OnDragReleaseAsObservable();
        return true;
    case ItemViewInteractionType::OnPickup:
        stream = view.OnPickupAsObservable();
        return true;
    case ItemViewInteractionType::OnReturn:
        stream = view.OnReturnAsObservable();
        return true;
    case ItemViewInteractionType::OnEnter:
        stream = view.OnEnterAsObservable();
        return true;
    case ItemViewInteractionType::OnExit:
        stream = view.OnExitAsObservable();
        return true;
    case ItemViewInteractionType::OnReceiveAsDropZone:
        stream = view.OnReceiveAsDropZoneAsObservable();
        return true;
    case ItemViewInteractionType::OnReceiveAsPlaceTarget:
        stream = view.OnReceiveAsPlaceTargetAsObservable();
        return true;
    }
    return false;
}

} // namespace

void TriggerHapticsOnGameplayItemViewInteraction::Describe(
    TypeBuilder<TriggerHapticsOnGameplayItemViewInteraction>& type) {
    using Self = TriggerHapticsOnGameplayItemViewInteraction;
    type.Field<&Self::_triggerOnItemInteraction>("triggerOnItemInteraction")
        .Field<&Self::_hapticFeedbackController>("hapticFeedbackController")
        .Field<&Self::_itemView>("itemView")
        .Field<&Self::_activeWhileDisabled>("activeWhileDisabled");
}

void TriggerHapticsOnGameplayItemViewInteraction::OnEnable() {
    // With `_activeWhileDisabled` set, the subscription survives a disable and is still live here.
    // Ending it first prevents a disable and enable from leaving two, which would play the haptics
    // twice for one interaction.
    _itemViewDisposable.Dispose();
    // A view that reports an order or recipe-list item view gets no haptics, whichever interaction
    // is chosen.
    if (!_hapticFeedbackController || !_itemView || _itemView->OrderItemView() || _itemView->RecipeListItemView()) {
        return;
    }
    Observable<Handle<ItemView>> stream;
    if (!TryGetInteractionStream(*_itemView, _triggerOnItemInteraction, stream)) {
        return;
    }
    // The lambda captures a copy of the handle rather than `this`, so a later change to the member
    // does not reach it before the next enable. The handle is tested on each interaction because
    // the controller may be gone by then.
    const Handle<HapticFeedbackController> controller = _hapticFeedbackController;
    _itemViewDisposable = stream.Subscribe(this, [controller](const Handle<ItemView>&) {
        if (controller) {
            controller->PlayHaptics();
        }
    });
}

void TriggerHapticsOnGameplayItemViewInteraction::OnDisable() {
    // This and `OnDestroy` split the work by the same flag: without it the subscription ends at
    // the disable, with it the subscription lasts until the component is destroyed.
    if (!_activeWhileDisabled) {
        _itemViewDisposable.Dispose();
    }
}

void TriggerHapticsOnGameplayItemViewInteraction::OnDestroy() {
    if (_activeWhileDisabled) {
        _itemViewDisposable.Dispose();
    }
}

void TriggerHapticsOnToolRuinationComplete::Describe(TypeBuilder<TriggerHapticsOnToolRuinationComplete>& type) {
    using Self = TriggerHapticsOnToolRuinationComplete;
    type.Field<&Self::_hapticFeedbackController>("hapticFeedbackController").Field<&Self::_timer>("timer");
}

void TriggerHapticsOnToolRuinationComplete::OnEnable() {
    if (!_hapticFeedbackController || !_timer) {
        return;
    }
    _timerDisposable = _timer->OnCompleteAsObservable().Subscribe(this, [this](const Handle<IProgressTimer>&) {
        // Here the controller is read from the member at each completion, so one assigned after
        // the enable is used, and one lost since is skipped.
        if (_hapticFeedbackController) {
            _hapticFeedbackController->PlayHaptics();
        }
    });
}

} // namespace Quill::FW2
