/*
 * Turns the roster's button presses into events and saves on the way out. CharacterListController
 * raises an event for each button and settles the click a frame later through
 * UIResolverExtensions; the patron tab's event also goes out on waking.
 * CharacterListSaveController works apart from it: it watches the player's preferences from
 * OnEnable and remembers whether a sorting preference changed, which SaveOnExit reads.
 */
#include "FW2/Core/Roster/List/CharacterListController.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/Core/PropertyChanged.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(CharacterListController, BaseBehaviour);
QUILL_REGISTER(CharacterListSaveController, BaseBehaviour);
QUILL_REGISTER(CharacterListView, AdditiveCanvasView);

namespace {

constexpr int AwakensAfterTheList = 100;

} // namespace

void CharacterListController::Describe(TypeBuilder<CharacterListController>& type) {
    using Self = CharacterListController;
    // The first tab fills the list as the screen wakes, so the list's pools and layouts must be awake first.
    type.Attribute(ExecutionOrder{AwakensAfterTheList})
        .Field<&Self::_onDismiss>("onDismiss")
        .Field<&Self::_onSortButtonClicked>("onSortButtonClicked")
        .Field<&Self::_onPatronTabButtonClicked>("onPatronTabButtonClicked")
        .Field<&Self::_onWorkerTabButtonClicked>("onWorkerTabButtonClicked")
        .Field<&Self::_onCardClicked>("onCardClicked")
        .Method<&Self::OnBackButtonPressed>("OnBackButtonPressed")
        .Method<&Self::OnSortButtonClicked>("OnSortButtonClicked")
        .Method<&Self::OnPatronTabButtonClicked>("OnPatronTabButtonClicked")
        .Method<&Self::OnWorkerTabButtonClicked>("OnWorkerTabButtonClicked");
}

void CharacterListController::OnAwake() {
    // Stands in for a press of the patron tab, so listeners fill the roster without a click.
    _onPatronTabButtonClicked.Raise();
}

// A click that is null or not resolvable needs no answer, so the handlers can pass on whatever
// they were given.
void CharacterListController::ResolveNextFrame(const Click& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
}

void CharacterListController::OnBackButtonPressed(const Click& e) {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (save && save->IsDirty()) {
        // The save is started but not waited for, so the roster goes on closing while the file is
        // written.
        static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    }
    if (e && e->IsResolvable()) {
        // The dismissal waits until the click is resolved, and WhileAlive guards the captured
        // `this` in case the controller goes first. The return keeps the event from being raised
        // twice.
        StartRoutine(
            UIResolverExtensions::ResolveAfterFrame(this, e, WhileAlive(this, [this] { _onDismiss.Raise(); })));
        return;
    }
    _onDismiss.Raise();
}

void CharacterListController::OnSortButtonClicked(const Click& e) {
    _onSortButtonClicked.Raise();
    ResolveNextFrame(e);
}

void CharacterListController::OnPatronTabButtonClicked(const Click& e) {
    _onPatronTabButtonClicked.Raise();
    ResolveNextFrame(e);
}

void CharacterListController::OnWorkerTabButtonClicked(const Click& e) {
    _onWorkerTabButtonClicked.Raise();
    ResolveNextFrame(e);
}

void CharacterListSaveController::Describe(TypeBuilder<CharacterListSaveController>& type) {
    type.Method<&CharacterListSaveController::SaveOnExit>("SaveOnExit");
}

void CharacterListSaveController::OnEnable() {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (!save || !save->Preferences()) {
        return;
    }
    // The names must match those the preference data reports, letter for letter; a change of any
    // other property leaves the flag alone.
    _preferenceChanges += save->Preferences()->PropertyChangedAsObservable().Subscribe(
        this, [this](const PropertyChangedEventData& change) {
            if (change.PropertyName() == "PatronSortingPreference" ||
                change.PropertyName() == "WorkerSortingPreference") {
                _propertyChanged = true;
            }
        });
}

void CharacterListSaveController::SaveOnExit() {
    if (_propertyChanged) {
        static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    }
}

// The view has no fields or methods of its own to describe.
void CharacterListView::Describe(TypeBuilder<CharacterListView>& /*type*/) {}

} // namespace Quill::FW2
