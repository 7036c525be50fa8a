/*
 * Turns broadcast tutorial signals into changes on one scene object: its depth, the hand placed on
 * it and its highlighters. Each handler first checks that the record is meant for this object's
 * key. Highlighting and clearing also publish further records for the keys in `_masks`, through
 * which other responders dim or clear in turn. Raising stores the position that the
 * interaction-disabled signal later restores.
 */
#include "FW2/Core/Onboarding/Tutorial/OnTutorialEventResponder.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Onboarding/TutorialHighlighterBase.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnTutorialEventResponder, BaseBehaviour);

void OnTutorialEventResponder::Describe(TypeBuilder<OnTutorialEventResponder>& type) {
    type.Field<&OnTutorialEventResponder::_key>("key")
        .Field<&OnTutorialEventResponder::_highlighters>("highlighters")
        .Field<&OnTutorialEventResponder::_masks>("masks")
        .Field<&OnTutorialEventResponder::_deselected>("deselected");
}

void OnTutorialEventResponder::OnFirstFrame() {
    // Gives the way back a real position from the start; otherwise a disable signal before the
    // first raise would move the object to a default Vec3.
    _originalPosition = GetTransform()->Position();
    _disposable += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialHandToggledEventData>>(
        this, [this](const Ref<ITutorialHandToggledEventData>& record) { OnTutorialHandToggled(record); });
    _disposable += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialInteractionDisabledEventData>>(
        this,
        [this](const Ref<ITutorialInteractionDisabledEventData>& record) { OnTutorialInteractionDisabled(record); });
    _disposable += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialSetHighlightEventData>>(
        this, [this](const Ref<ITutorialSetHighlightEventData>& record) { OnTutorialSetHighlight(record); });
    _disposable += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialSetHighlightMaskEventData>>(
        this, [this](const Ref<ITutorialSetHighlightMaskEventData>& record) { OnTutorialSetHighlightMask(record); });
    _disposable += GameSessionEventBroadcaster::Subscribe<Ref<ITutorialClearHighlightEventData>>(
        this, [this](const Ref<ITutorialClearHighlightEventData>& record) { OnTutorialClearHighlight(record); });
}

void OnTutorialEventResponder::OnDestroy() {
    _disposable.Clear();
}

// A null record addresses nobody. A deselected responder with `_key` "shelf" answers to
// "deselected_object" and no longer to "shelf".
bool OnTutorialEventResponder::IsAddressed(const Ref<ITutorialEventData>& record) const {
    return record && record->Key() == Key();
}

void OnTutorialEventResponder::Raise() {
    if (_isRaised) {
        return;
    }
    _isRaised = true;
    // The position is read anew because the object may have moved since its first frame. From z =
    // 2 it goes to 2 - 5 = -3, and 2 is kept for the return.
    _originalPosition = GetTransform()->Position();
    GetTransform()->SetPosition(_originalPosition - Vec3(0.0f, 0.0f, RaiseDistance));
}

void OnTutorialEventResponder::OnTutorialHandToggled(const Ref<ITutorialHandToggledEventData>& record) {
    if (!IsAddressed(record)) {
        return;
    }
    if (const Handle<Transform> hand = record->handTransform) {
        // The hand is placed before Raise, so on a first signal its position is measured from
        // where the object rests.
        hand->SetPosition(GetTransform()->Position() + record->handOffset);
        hand->GetObject()->SetActive(true);
        if (record->handType != TutorialHand::Point) {
            Raise();
        }
        return;
    }
    // Without a hand to place, only these two hand types bring the object forward.
    if (record->handType == TutorialHand::Slide || record->handType == TutorialHand::PointAtGroup) {
        Raise();
    }
}

void OnTutorialEventResponder::OnTutorialInteractionDisabled(const Ref<ITutorialInteractionDisabledEventData>& record) {
    if (!IsAddressed(record)) {
        return;
    }
    // Lowering the flag lets the next Raise measure and store a fresh position.
    _isRaised = false;
    GetTransform()->SetPosition(_originalPosition);
}

void OnTutorialEventResponder::OnTutorialSetHighlight(const Ref<ITutorialSetHighlightEventData>& record) {
    if (!IsAddressed(record)) {
        return;
    }
    for (const Handle<TutorialHighlighterBase>& highlighter : _highlighters) {
        if (highlighter) {
            highlighter->SetHighlight();
        }
    }
    SetMask();
}

// A mask entry is a key, not an object: "deselected_object" reaches every deselected responder
// that is listening.
void OnTutorialEventResponder::SetMask() const {
    for (const std::string& mask : _masks) {
        const Ref<OnTutorialSetHighlightMaskEventData> record = New<OnTutorialSetHighlightMaskEventData>();
        record->SetKey(mask);
        GameSessionEventBroadcaster::Publish<Ref<ITutorialSetHighlightMaskEventData>>(record);
    }
}

// Does not call SetMask, so dimming stops here and masks that name each other cannot loop.
void OnTutorialEventResponder::OnTutorialSetHighlightMask(const Ref<ITutorialSetHighlightMaskEventData>& record) {
    if (!IsAddressed(record)) {
        return;
    }
    for (const Handle<TutorialHighlighterBase>& highlighter : _highlighters) {
        if (highlighter) {
            highlighter->SetAsMask();
        }
    }
}

void OnTutorialEventResponder::OnTutorialClearHighlight(const Ref<ITutorialClearHighlightEventData>& record) {
    // A deselected object reacts to a clear for any key. If A masks B and B masks A, clearing A
    // clears B, whose own clear comes back to A and ends at this flag.
    if (_isClearing || !record || (!_deselected && !IsAddressed(record))) {
        return;
    }
    _isClearing = true;
    // The destructor lowers the flag on every way out of the function, an exception included; a
    // flag left up would make the responder ignore all later clears.
    const struct ClearingEnds {
        bool& isClearing;
        ~ClearingEnds() { isClearing = false; }
    } clearingEnds{_isClearing};
    for (const Handle<TutorialHighlighterBase>& highlighter : _highlighters) {
        if (highlighter) {
            highlighter->ClearHighlight();
        }
    }
    for (const std::string& mask : _masks) {
        const Ref<OnTutorialClearHighlightEventData> clear = New<OnTutorialClearHighlightEventData>();
        clear->SetKey(mask);
        GameSessionEventBroadcaster::Publish<Ref<ITutorialClearHighlightEventData>>(clear);
    }
}

} // namespace Quill::FW2
