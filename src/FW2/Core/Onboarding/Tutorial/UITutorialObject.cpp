/*
 * Ties one fixed screen element to the running tutorial by answering events that carry its key and
 * reporting taps on it. Step events set the free-control and target flags, and these decide
 * whether a tap is reported at once or only after the button is locked and the highlight removed.
 * Showing and hiding the element during a tutorial also connects and disconnects its listeners.
 */
#include "FW2/Core/Onboarding/Tutorial/UITutorialObject.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/Events/TutorialActiveState.h"

namespace Quill::FW2 {

QUILL_REGISTER(UITutorialObject, UITutorialObjectBase);

void UITutorialObject::Describe(TypeBuilder<UITutorialObject>& type) {
    type.Field<&UITutorialObject::_onTutorialPingEvent>("onTutorialPingEvent")
        .Field<&UITutorialObject::_onTutorialActionEvent>("onTutorialActionEvent")
        .Field<&UITutorialObject::_onTutorialSequenceProgress>("onTutorialSequenceProgress")
        .Field<&UITutorialObject::_onTutorialSequenceEnd>("onTutorialSequenceEnd")
        .Field<&UITutorialObject::_disallowInteractionDuringFreeControl>("disallowInteractionDuringFreeControl")
        .Method<&UITutorialObject::OnTutorialStart>("OnTutorialStart");
}

void UITutorialObject::Initialize() {
    // This runs on enable and again from ShowTargetObject, so an active subscription is kept
    // rather than doubled.
    if (!_tutorialEventListener.IsActive()) {
        _tutorialEventListener =
            GameSessionEventBroadcaster::Subscribe<Ref<ITutorialEventData>>(this, &UITutorialObject::OnTutorialEvent);
    }
    SubscribeToButton();
    if (TutorialActiveState::IsTutorialActive()) {
        SetCanvasGroup(true);
    }
}

void UITutorialObject::Dispose() {
    _tutorialEventListener.Dispose();
    DisposeButtonSubscription();
}

void UITutorialObject::OnTutorialNext(const TutorialNextEventData& record) {
    if (record.FreeControl()) {
        OnFreeControl(record.Key());
        return;
    }
    // Both flags are cleared so that taps in a guided step lock the button again.
    _freeControl = false;
    _isProgressTarget = false;
    _onTutorialSequenceProgress.Raise(record.Key());
}

void UITutorialObject::OnTutorialEnded(const TutorialEndedEventData& record) {
    OnTutorialEnd();
    _onTutorialSequenceEnd.Raise(record.Key());
}

void UITutorialObject::OnTutorialAction(const TutorialActionEventData& record) {
    if (IsBlank(record.Key())) {
        _onTutorialPingEvent.Raise(InputKey());
        return;
    }
    if (record.Key() != InputKey()) {
        return;
    }
    _onTutorialActionEvent.Raise(InputKey());
    const TutorialItem& item = record.TutorialItem();
    _onTutorialItemTargetEvent.Raise(MakeItemTargetRecord(item.Action(), item.HandPointerPositionOffset()));
}

void UITutorialObject::OnFreeControl(const std::string& targetKey) {
    _freeControl = true;
    if (targetKey == InputKey()) {
        _isProgressTarget = true;
    }
    // With the disallow flag off, every such element stays tappable in free play; with it on, only
    // the one whose key the step names does.
    SetButtonAndPointerHandler(!_disallowInteractionDuringFreeControl || _isProgressTarget);
}

void UITutorialObject::OnTutorialEnd() {
    SetButtonAndPointerHandler(true);
    DestroyCreatedCanvasGroup();
}

void UITutorialObject::LockOnTapDuringTutorial() {
    if (TutorialActiveState::IsTutorialActive() && !_freeControl && !_spammableButton) {
        SetButtonInteractable(false);
    }
}

void UITutorialObject::OnTargetButtonClicked(const Ref<UIButtonClickEvent>& /*click*/) {
    LockOnTapDuringTutorial();
    // In these cases the button was not locked and the highlight stays, so repeated taps are each
    // reported immediately.
    if (!TutorialActiveState::IsTutorialActive() || _spammableButton || _freeControl) {
        OnUITapInputEvent();
        return;
    }
    if (_reparentInsteadOfClone) {
        RemoveHighlightAndReportTap();
        return;
    }
    // The lock set above covers these three frames, so a second tap cannot start another report.
    StartRoutine(ReportTapAfterFrames(CloneTapDelayFrames));
}

Routine UITutorialObject::ReportTapAfterFrames(int frames) {
    co_await WaitFrames(frames);
    RemoveHighlightAndReportTap();
}

void UITutorialObject::RemoveHighlightAndReportTap() {
    // The highlight goes before the report, because the report may bring on the next step, and
    // clearing afterwards could undo what that step has just highlighted.
    OnHighlightRemoved();
    ResetToOriginalValues();
    OnUITapInputEvent();
}

void UITutorialObject::ShowTargetObject() {
    if (!TutorialActiveState::IsTutorialActive()) {
        return;
    }
    // Restores the subscriptions that HideTargetObject dropped; without it the element would be
    // visible but deaf to steps and taps.
    Initialize();
    SetCanvasGroup(true);
}

void UITutorialObject::HideTargetObject() {
    if (!TutorialActiveState::IsTutorialActive()) {
        return;
    }
    Dispose();
    SetCanvasGroup(false);
}

} // namespace Quill::FW2
