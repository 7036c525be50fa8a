/*
 * Keeps one responder of a list answering by marking the others deselected. `_selected` latches
 * the first choice, and `Reset` opens the latch again.
 */
#include "FW2/Core/Onboarding/Tutorial/TutorialEventResponderSelector.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Onboarding/Tutorial/OnTutorialEventResponder.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialEventResponderSelector, BaseBehaviour);

void TutorialEventResponderSelector::Describe(TypeBuilder<TutorialEventResponderSelector>& type) {
    using Self = TutorialEventResponderSelector;
    type.Field<&Self::_eventResponders>("eventResponders")
        .Method<&Self::Select>("Select")
        .Method<&Self::Reset>("Reset");
}

void TutorialEventResponderSelector::Select(const Handle<OnTutorialEventResponder>& eventResponder) {
    if (_selected) {
        return;
    }
    _selected = true;
    for (const Handle<OnTutorialEventResponder>& responder : _eventResponders) {
        // Empty handles are skipped. With A, B and C listed and B chosen, A and C are deselected;
        // a choice outside the list deselects all three.
        if (responder && responder != eventResponder) {
            responder->SetDeselected(true);
        }
    }
}

void TutorialEventResponderSelector::Reset() {
    // Cleared even when the list is empty, so the next `Select` counts again.
    _selected = false;
    for (const Handle<OnTutorialEventResponder>& responder : _eventResponders) {
        if (responder) {
            responder->SetDeselected(false);
        }
    }
}

} // namespace Quill::FW2
