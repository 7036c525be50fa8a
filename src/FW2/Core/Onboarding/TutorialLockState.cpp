/*
 * Turns tutorial progress into events that content can react to, and lets content mark a tutorial
 * as active in the application's state. TutorialLockState compares one required key with the saved
 * and running tutorials and raises unlocked, started or locked. It checks once at start and again
 * on each change it observes, unless either is switched off. The toggler only forwards a flag.
 */
#include "FW2/Core/Onboarding/TutorialLockState.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialLockState, BaseBehaviour);
QUILL_REGISTER(ApplicationGameStateTutorialStateToggler, BaseBehaviour);

void TutorialLockState::Describe(TypeBuilder<TutorialLockState>& type) {
    type.Field<&TutorialLockState::_requiredTutorialKey>("requiredTutorialKey")
        .Field<&TutorialLockState::_dontCheckStateOnStart>("dontCheckStateOnStart")
        .Field<&TutorialLockState::_dontCheckStateOnObserve>("dontCheckStateOnObserve")
        .Field<&TutorialLockState::_onUnlockedEvent>("onUnlockedEvent")
        .Field<&TutorialLockState::_onStartedEvent>("onStartedEvent")
        .Field<&TutorialLockState::_onLockedEvent>("onLockedEvent")
        .Method<&TutorialLockState::CheckState>("CheckState")
        .Method<&TutorialLockState::ForceUnlock>("ForceUnlock")
        .Method<&TutorialLockState::Dispose>("Dispose");
}

void TutorialLockState::OnFirstFrame() {
    Dispose();
    if (!_dontCheckStateOnStart) {
        CheckState();
    }
    if (_dontCheckStateOnObserve) {
        return;
    }
    // Saved progress and a tutorial starting are watched separately, because a start alone need
    // not change the save data.
    _dataDisposable +=
        GameSessionUtility::GetPlayerSaveData()->Onboarding()->OnDirtyStateChangedAsObservable().Subscribe(
            this, [this] { CheckState(); });
    if (const Handle<TutorialActiveState> tutorials = TutorialActiveState::Instance()) {
        _dataDisposable += tutorials->OnTutorialStartedAsObservable().Subscribe(this, [this] { CheckState(); });
    }
}

void TutorialLockState::CheckState() const {
    // Completion is tested first, so a finished tutorial that runs again still counts as unlocked.
    // Otherwise only the running tutorial with the same key raises started: if "A" is required
    // while "B" runs, the result is locked.
    if (GameSessionUtility::GetPlayerSaveData()->Onboarding()->IsTutorialCompleted(_requiredTutorialKey)) {
        _onUnlockedEvent.Raise();
        return;
    }
    std::string activeKey;
    const Handle<TutorialActiveState> tutorials = TutorialActiveState::Instance();
    if (tutorials && tutorials->TryGetActiveTutorialState(activeKey) && activeKey == _requiredTutorialKey) {
        _onStartedEvent.Raise();
        return;
    }
    _onLockedEvent.Raise();
}

void ApplicationGameStateTutorialStateToggler::Describe(TypeBuilder<ApplicationGameStateTutorialStateToggler>& type) {
    type.Method<&ApplicationGameStateTutorialStateToggler::Toggle>("Toggle");
}

Ref<ApplicationGameStateData> ApplicationGameStateTutorialStateToggler::State() {
    // The state is looked up on first use and then kept. While no manager is registered the result
    // is null, and the next call tries again.
    if (!_state) {
        if (const Handle<ApplicationManager> manager = ApplicationManager::FindRegisteredInstance()) {
            _state = manager->GameStateData();
        }
    }
    return _state;
}

void ApplicationGameStateTutorialStateToggler::Toggle(bool active) {
    // Without a state the request is dropped, not stored for later.
    if (const Ref<ApplicationGameStateData> state = State()) {
        state->SetActiveTutorial(active);
    }
}

} // namespace Quill::FW2
