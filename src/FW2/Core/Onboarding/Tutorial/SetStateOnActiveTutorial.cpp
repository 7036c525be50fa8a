/*
 * Raises an event for content when a tutorial is running, either on the first frame with
 * `_autoStart` or whenever OnActiveTutorial is called.
 */
#include "FW2/Core/Onboarding/Tutorial/SetStateOnActiveTutorial.h"

#include "FW2/Core/Events/TutorialActiveState.h"

namespace Quill::FW2 {

QUILL_REGISTER(SetStateOnActiveTutorial, BaseBehaviour);

void SetStateOnActiveTutorial::Describe(TypeBuilder<SetStateOnActiveTutorial>& type) {
    type.Field<&SetStateOnActiveTutorial::_autoStart>("autoStart")
        .Field<&SetStateOnActiveTutorial::_activateIfEnabled>("activateIfEnabled")
        .Field<&SetStateOnActiveTutorial::_activateOnceOnly>("activateOnceOnly")
        .Field<&SetStateOnActiveTutorial::_onActiveTutorial>("onActiveTutorial")
        .Method<&SetStateOnActiveTutorial::OnActiveTutorial>("OnActiveTutorial");
}

void SetStateOnActiveTutorial::OnFirstFrame() {
    if (_autoStart) {
        OnActiveTutorial();
    }
}

void SetStateOnActiveTutorial::OnActiveTutorial() {
    if (!TutorialActiveState::IsTutorialActive()) {
        return;
    }
    if ((_activateIfEnabled && !IsActiveAndEnabled()) || (_activateOnceOnly && _activated)) {
        return;
    }
    // Set before the raise, so that a listener calling OnActiveTutorial again is already stopped
    // under `_activateOnceOnly`. A call that was turned away above does not use up the one
    // activation.
    _activated = true;
    _onActiveTutorial.Raise();
}

} // namespace Quill::FW2
