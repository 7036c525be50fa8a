/*
 * Carries out tutorial orders on a single list cell: it locks and unlocks the cell's button,
 * raises its item-target events and hides the cell behind its highlight. Orders come in as calls
 * from the list's handler, while taps come in through the button subscription. Both paths act on
 * the same free-control flag, button state and canvas group, so the order of calls decides what
 * the player can tap.
 */
#include "FW2/Core/Onboarding/Tutorial/UICellTutorialObject.h"

#include "Engine/Async/Cancellation.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/Events/TutorialActiveState.h"

namespace Quill::FW2 {

QUILL_REGISTER(UICellTutorialObject, UITutorialObjectBase);
QUILL_REGISTER(PatronUICellTutorialObject, UICellTutorialObject);

void UICellTutorialObject::AssignKeyAndIdentifier(const std::string& key, int identifier) {
    AssignKeyAndIdentifier(key, Format("{0}", identifier));
}

void UICellTutorialObject::ShowTargetObject() {
    SubscribeToButton();
    SetCanvasGroup(true);
}

void UICellTutorialObject::OnFreeControl(bool active, const std::string& targetKey) {
    _freeControl = active;
    if (active && targetKey == InputKey()) {
        _isProgressTarget = true;
    }
    // The button follows `active` alone, whether or not this cell is the target.
    SetButtonAndPointerHandler(active);
}

void UICellTutorialObject::OnTutorialEnd() {
    SetButtonAndPointerHandler(true);
    DestroyCreatedCanvasGroup();
}

void UICellTutorialObject::LockOnTapDuringTutorial() {
    if (TutorialActiveState::IsTutorialActive() && !_freeControl) {
        SetButtonAndPointerHandler(false);
    }
}

void UICellTutorialObject::OnTargetButtonClicked(const Ref<UIButtonClickEvent>& /*click*/) {
    // The lock comes before the report, so that the button is already off while listeners handle
    // the tap.
    LockOnTapDuringTutorial();
    OnUITapInputEvent();
    if (TutorialActiveState::IsTutorialActive() && !_spammableButton && !_freeControl) {
        OnHighlightRemoved();
        ResetToOriginalValues();
    }
}

Routine UICellTutorialObject::SetObjectHighlight(bool active, bool interactable, bool triggerItemTargetEvent) {
    SetOriginalValues();
    SetButtonAndPointerHandler(active && interactable);
    if (!active) {
        // Un-highlighting ends here: no wait, and no event even with `triggerItemTargetEvent` set.
        SetCanvasGroup(true);
        co_return;
    }
    // Kept from the first highlight only, so a later one cannot overwrite it with a temporary
    // parent.
    if (!_tutorialObjectParent && TargetObject()) {
        _tutorialObjectParent = TargetObject()->Parent();
    }
    if (triggerItemTargetEvent && _onTutorialItemTargetEvent.IsWired()) {
        const TutorialItemAction action =
            interactable ? TutorialItemAction::HighlightInteractable : TutorialItemAction::HighlightUninteractable;
        _onTutorialItemTargetEvent.Raise(MakeItemTargetRecord(action, Vec3(0.0f)));
    }
    co_await Delay(HideDelayMilliseconds);
    // A reparented cell is itself what the player sees, so only a copied one is hidden.
    if (!_reparentInsteadOfClone) {
        SetCanvasGroup(false);
    }
}

void UICellTutorialObject::SetHandTap(Vec3 offset) {
    if (_onTutorialItemTargetEvent.IsWired()) {
        _onTutorialItemTargetEvent.Raise(MakeItemTargetRecord(TutorialItemAction::HandTap, offset));
    }
}

void UICellTutorialObject::SetHandPoint(Vec3 offset) {
    if (_onTutorialItemTargetEvent.IsWired()) {
        _onTutorialItemTargetEvent.Raise(MakeItemTargetRecord(TutorialItemAction::HandPoint, offset));
    }
}

} // namespace Quill::FW2
