/*
 * Keeps one component as the global record of a running tutorial and tells its listeners when that
 * changes. The first instance to wake puts itself in a global slot, and the static calls go
 * through that slot, doing nothing or answering false while it is empty. A start or an end raises
 * the general state event first, then the event that carries the tutorial's key.
 */
#include "FW2/Core/Events/TutorialActiveState.h"

namespace Quill::FW2 {

namespace {

struct RegisteredTutorialState {
    Handle<TutorialActiveState> instance;
};

} // namespace

QUILL_REGISTER(TutorialActiveState, BaseBehaviour);

void TutorialActiveState::Describe(TypeBuilder<TutorialActiveState>& type) {
    type.Field<&TutorialActiveState::_onTutorialStateChanged>("onTutorialStateChanged")
        .Field<&TutorialActiveState::_onTutorialStarted>("onTutorialStarted")
        .Field<&TutorialActiveState::_onTutorialEnded>("onTutorialEnded")
        .Field<&TutorialActiveState::_freePartyEnabled>("freePartyEnabled");
}

Handle<TutorialActiveState> TutorialActiveState::Instance() {
    return Global<RegisteredTutorialState>().instance;
}

bool TutorialActiveState::IsTutorialActive() {
    const Handle<TutorialActiveState> state = Instance();
    return state && state->_activeTutorialState;
}

void TutorialActiveState::Toggle(bool isActive, const std::string& tutorialKey) {
    if (const Handle<TutorialActiveState> state = Instance()) {
        state->ToggleTutorialState(isActive, tutorialKey);
    }
}

void TutorialActiveState::ToggleTutorialState(bool isActive, const std::string& tutorialKey) {
    // The flag changes before any event is raised, so a listener that asks `IsTutorialActive`
    // already gets the new state.
    if (std::exchange(_activeTutorialState, isActive) == isActive) {
        return;
    }
    _onTutorialStateChanged.Raise(isActive);
    if (isActive) {
        _activeTutorialKey = tutorialKey;
        _onTutorialStarted.Raise(tutorialKey);
        return;
    }
    // An end is announced with the stored key; the caller's argument is not used.
    _onTutorialEnded.Raise(_activeTutorialKey);
    // A listener may have started the next one.
    if (!_activeTutorialState) {
        _activeTutorialKey.clear();
    }
}

bool TutorialActiveState::TryGetActiveTutorialState(std::string& tutorialKey) const {
    // Written whatever the result, so the caller's string is replaced even when this returns
    // false.
    tutorialKey = _activeTutorialKey;
    return _activeTutorialState;
}

void TutorialActiveState::OnAwake() {
    if (Instance()) {
        Destroy(GetObject());
    } else {
        Global<RegisteredTutorialState>().instance = this;
    }
}

} // namespace Quill::FW2
