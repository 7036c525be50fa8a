/*
 * Holds two separate behaviours that drive content through events. The dialogue box tracks whether
 * it is shown and picks one indicator event per tutorial step. The spawned item controller arms
 * itself on a tutorial record, reports the next item-add input, and can switch on the item's view
 * after a short delay.
 */
#include "FW2/Core/Onboarding/Tutorial/TutorialDialogueBox.h"

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialDialogueBox, BaseBehaviour);
QUILL_REGISTER(TutorialSpawnedItemController, BaseBehaviour);

void TutorialDialogueBox::Describe(TypeBuilder<TutorialDialogueBox>& type) {
    type.Field<&TutorialDialogueBox::_showBox>("showBox")
        .Field<&TutorialDialogueBox::_hideBox>("hideBox")
        .Field<&TutorialDialogueBox::_onHideWhileBoxHidden>("onHideWhileBoxHidden")
        .Field<&TutorialDialogueBox::_showCaret>("showCaret")
        .Field<&TutorialDialogueBox::_showEllipsis>("showEllipsis")
        .Field<&TutorialDialogueBox::_hideIndicators>("hideIndicators")
        .Method<&TutorialDialogueBox::Show>("Show")
        .Method<&TutorialDialogueBox::Hide>("Hide")
        .Method<&TutorialDialogueBox::UpdateIndicators>("UpdateIndicators");
}

void TutorialDialogueBox::Show() {
    // The flag changes before the event goes out, so a listener that calls back sees the new
    // state, and a second Show raises nothing.
    if (!std::exchange(_isShown, true)) {
        _showBox.Raise();
    }
}

void TutorialDialogueBox::Hide() {
    if (std::exchange(_isShown, false)) {
        _hideBox.Raise();
    } else {
        _onHideWhileBoxHidden.Raise();
    }
}

void TutorialDialogueBox::UpdateIndicators(const Ref<Tutorial::TutorialStep>& step) {
    IndicatorFor(*step).Raise();
}

// Returns a reference to one of the box's own events, so the caller raises the very event that
// content is bound to. Counter triggers are settled first, and the input type is looked at only
// for the others.
const Event<>& TutorialDialogueBox::IndicatorFor(const Tutorial::TutorialStep& step) const {
    const TutorialTriggerAction& trigger = step.ProgressTrigger();
    if (trigger.TriggerIsCounterEvent()) {
        return trigger.CounterEventType() == TutorialCounterEventType::VisitorSlotOccupied ? _showEllipsis
                                                                                           : _hideIndicators;
    }
    switch (trigger.Type()) {
    case TutorialInputType::ScreenTapped:
        return _showCaret;
    case TutorialInputType::GameplayItemInSlotModified:
        // The hand shows what to do; without one the game finishes the item by itself.
        return Any(step.Actions(),
                   [](const TutorialItem& item) { return item.Action() == TutorialItemAction::HandTap; })
                   ? _hideIndicators
                   : _showEllipsis;
    default:
        return _hideIndicators;
    }
}

void TutorialSpawnedItemController::Describe(TypeBuilder<TutorialSpawnedItemController>& type) {
    type.Field<&TutorialSpawnedItemController::_key>("key")
        .Field<&TutorialSpawnedItemController::_itemRoot>("itemRoot")
        .Field<&TutorialSpawnedItemController::_onItemAdded>("onItemAdded")
        .Method<&TutorialSpawnedItemController::OnAddItemInputEvent>("OnAddItemInputEvent")
        .Method<&TutorialSpawnedItemController::SetViewActiveFromRoot>("SetViewActiveFromRoot");
}

void TutorialSpawnedItemController::OnEnable() {
    // Keeps a single subscription even if enabling comes twice without a disable between.
    if (!_disposable.IsActive()) {
        _disposable = GameSessionEventBroadcaster::Subscribe<Ref<TutorialEventData>>(
            this, [this](const Ref<TutorialEventData>& record) { AwaitAddItemInputEvent(record); });
    }
}

void TutorialSpawnedItemController::OnDisable() {
    _disposable.Dispose();
}

void TutorialSpawnedItemController::AwaitAddItemInputEvent(const Ref<TutorialEventData>& record) {
    if (record->Key() == _key) {
        Print("item with same key has been found");
    }
    _isAwaitingItemAdd = true;
}

void TutorialSpawnedItemController::OnAddItemInputEvent() {
    // The wait is a flag, not a count: two records followed by two inputs raise `_onItemAdded`
    // once, on the first input.
    if (!std::exchange(_isAwaitingItemAdd, false)) {
        return;
    }
    Print("Add Item Input Event registered");
    _onItemAdded.Raise();
}

Task<> TutorialSpawnedItemController::SetViewActiveFromRoot() {
    co_await Delay(ShowDelayMilliseconds);
    // The object may have been destroyed during the delay, so its life is checked before its item
    // root is read.
    if (IsAlive() && _itemRoot) {
        SetViewActive(_itemRoot);
    }
}

// `go` must not be null, as its name is read at once. For a root with children A and B that each
// hold a "View_Root", both are switched on, but one nested inside another is left as it is.
// Inactive parents on the way down stay inactive.
void TutorialSpawnedItemController::SetViewActive(const Handle<SceneObject>& go) {
    Print("SetViewActive: " + go->Name());
    if (go->Name() == "View_Root") {
        Print("FOUND VIEW ROOT");
        go->SetActive(true);
        return;
    }
    if (go->ChildCount() == 0) {
        Print("this go has no children!");
        return;
    }
    for (const Handle<SceneObject>& child : go->Children()) {
        SetViewActive(child);
    }
}

} // namespace Quill::FW2
