/*
 * Carries tutorial signals of the game session to interface pieces, tool timers and content. The
 * three components subscribe on their first frame and stay subscribed until they are destroyed.
 * The interface and timer responders act on a record only if its key equals their own, so one
 * signal can be broadcast to all and answered by the piece it names. The gameplay responder has no
 * key and answers each record.
 */
#include "FW2/Core/InLevel/Responders/OnTutorialUIEventResponder.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnTutorialUIEventResponder, BaseBehaviour);
QUILL_REGISTER(OnTutorialToolTimerEventResponder, BaseBehaviour);
QUILL_REGISTER(OnGameplayTutorialEventResponder, Component);

void OnTutorialUIEventResponder::Describe(TypeBuilder<OnTutorialUIEventResponder>& type) {
    type.Field<&OnTutorialUIEventResponder::_key>("key")
        .Field<&OnTutorialUIEventResponder::_canvases>("canvases")
        .Field<&OnTutorialUIEventResponder::_graphicRaycasters>("graphicRaycasters");
}

void OnTutorialUIEventResponder::OnFirstFrame() {
    _disposables += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialHandToggledEventData>>(
        this, [this](const Ref<ITutorialHandToggledEventData>& record) { OnTutorialHandToggled(record); });
    _disposables += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialSetHighlightEventData>>(
        this, [this](const Ref<ITutorialSetHighlightEventData>& record) { OnTutorialSetHighlight(record); });
    _disposables += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialClearHighlightEventData>>(
        this, [this](const Ref<ITutorialClearHighlightEventData>& record) { OnTutorialClearHighlight(record); });
}

void OnTutorialUIEventResponder::OnDestroy() {
    _disposables.Clear();
}

void OnTutorialUIEventResponder::OnTutorialHandToggled(const Ref<ITutorialHandToggledEventData>& record) const {
    // `IsAddressed` has to come first, as it also rejects a null record that the second test would
    // dereference.
    if (!IsAddressed(record) || !record->handTransform) {
        return;
    }
    // The hand is placed relative to this object: with the object at x 100 and an offset of x 20,
    // it lands at x 120. Moving it before the activation keeps a hidden hand from appearing at its
    // former place first.
    record->handTransform->SetPosition(GetTransform()->Position() + record->handOffset);
    record->handTransform->GetObject()->SetActive(true);
    // A tap has to reach the piece, so this takes back the input block that a highlight sets.
    // Other hand types leave the raycasters as they are.
    if (record->handType == TutorialHand::Tap) {
        SetPointerInputEnabled(true);
    }
}

void OnTutorialUIEventResponder::OnTutorialSetHighlight(const Ref<ITutorialSetHighlightEventData>& record) const {
    if (!IsAddressed(record)) {
        return;
    }
    // The two switches work as a pair that `OnTutorialClearHighlight` sets the other way round.
    // Clearing does not restore earlier values: it ends with sorting not overridden and the
    // raycasters enabled, whatever they were before the highlight.
    SetSortingOverridden(true);
    SetPointerInputEnabled(false);
}

void OnTutorialUIEventResponder::OnTutorialClearHighlight(const Ref<ITutorialClearHighlightEventData>& record) const {
    if (!IsAddressed(record)) {
        return;
    }
    SetSortingOverridden(false);
    SetPointerInputEnabled(true);
}

void OnTutorialUIEventResponder::SetSortingOverridden(bool overridden) const {
    for (const Handle<Canvas>& canvas : _canvases) {
        // Empty or lost entries in the list are passed over, so the remaining canvases still
        // change.
        if (canvas) {
            canvas->SetOverrideSorting(overridden);
        }
    }
}

void OnTutorialUIEventResponder::SetPointerInputEnabled(bool enabled) const {
    for (const Handle<GraphicRaycaster>& raycaster : _graphicRaycasters) {
        if (raycaster) {
            raycaster->SetEnabled(enabled);
        }
    }
}

void OnTutorialToolTimerEventResponder::Describe(TypeBuilder<OnTutorialToolTimerEventResponder>& type) {
    type.Field<&OnTutorialToolTimerEventResponder::_key>("key");
}

void OnTutorialToolTimerEventResponder::OnFirstFrame() {
    _disposable += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialTimerModifiedEventData>>(
        this, [this](const Ref<ITutorialTimerModifiedEventData>& record) { OnTutorialTimerModified(record); });
}

void OnTutorialToolTimerEventResponder::OnTutorialTimerModified(
    const Ref<ITutorialTimerModifiedEventData>& record) const {
    if (!record || record->Key() != _key) {
        return;
    }
    // Looked up anew for each addressed record, so nothing is cached; without a timer on this
    // object the record has no effect.
    const Handle<ToolTimer> timer = GetObject()->GetComponent<ToolTimer>();
    if (!timer) {
        return;
    }
    // Each action first checks the timer's state, so a repeated signal does no harm: a second
    // Start on a running timer does not show it again, and End on one that is not running
    // completes nothing. Cancel asks `IsActive` where End asks `IsRunning`. A value outside the
    // three does nothing.
    switch (record->toolTimerAction) {
    case TutorialToolTimerAction::Start:
        if (!timer->IsRunning()) {
            timer->Show();
        }
        break;
    case TutorialToolTimerAction::End:
        if (timer->IsRunning()) {
            timer->ForceComplete();
        }
        break;
    case TutorialToolTimerAction::Cancel:
        if (timer->IsActive()) {
            timer->Cancel();
        }
        break;
    }
}

void OnGameplayTutorialEventResponder::Describe(TypeBuilder<OnGameplayTutorialEventResponder>& type) {
    type.Field<&OnGameplayTutorialEventResponder::_onOngoingTutorialEvent>("onOngoingTutorialEvent")
        .Field<&OnGameplayTutorialEventResponder::_onTutorialEndEvent>("onTutorialEndEvent");
}

void OnGameplayTutorialEventResponder::OnFirstFrame() {
    _disposables += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialGameplayEventData>>(
        this, [this](const Ref<ITutorialGameplayEventData>& record) {
            // A null record counts as the end of the tutorial. The end event carries no record and
            // is raised for each signal that is not ongoing, even if no ongoing one came before.
            if (record && record->IsTutorialOngoing()) {
                _onOngoingTutorialEvent.Raise(record);
            } else {
                _onTutorialEndEvent.Raise();
            }
        });
}

} // namespace Quill::FW2
