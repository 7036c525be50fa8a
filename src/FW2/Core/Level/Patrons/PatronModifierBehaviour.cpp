/*
 * Applies a list of modifications to patrons as they spawn, enter or order, and takes them back on
 * request or when disabled. The set of modified patrons steers this: it stops a second
 * application, enforces the activation limit and tells whom to revert. Beside it are a component
 * that forwards calls to the patron it is handed, and one that switches the blue hearts on a
 * slot's patience indicator, which needs a slot assigned first.
 */
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"

#include "FW2/Core/Level/Orders/OrderIndicator.h"
#include "FW2/Core/Level/Patience/PatienceIndicator.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronInvoker, BaseBehaviour);
QUILL_REGISTER(PatronModifierBehaviour, BaseBehaviour);
QUILL_REGISTER(BluePatienceHeartsSetter, BaseBehaviour);

void PatronInvoker::Describe(TypeBuilder<PatronInvoker>& type) {
    type.Base<BaseBehaviour>()
        .Method<&PatronInvoker::FulfillOrder>("FulfillOrder")
        .Method<&PatronInvoker::ClearModifications>("ClearModifications")
        .Method<&PatronInvoker::Destroy>("Destroy");
}

// Like the two methods below, this reaches members that IPatron does not offer by casting to
// PatronBehaviour; a null handle or another kind of patron is ignored.
void PatronInvoker::FulfillOrder(const Handle<IPatron>& patron) {
    if (const Handle<PatronBehaviour> behaviour = patron.As<PatronBehaviour>()) {
        behaviour->FulfillOrder();
    }
}

void PatronInvoker::ClearModifications(const Handle<IPatron>& patron) {
    if (const Handle<PatronBehaviour> behaviour = patron.As<PatronBehaviour>()) {
        behaviour->ClearModifications();
    }
}

void PatronInvoker::Destroy(const Handle<IPatron>& patron) {
    if (const Handle<PatronBehaviour> behaviour = patron.As<PatronBehaviour>()) {
        behaviour->Destroy();
    }
}

void PatronModifierBehaviour::Describe(TypeBuilder<PatronModifierBehaviour>& type) {
    type.Base<BaseBehaviour>()
        .Field<&PatronModifierBehaviour::_activationConditions>("activationConditions")
        .Field<&PatronModifierBehaviour::_deactivationConditions>("deactivationConditions")
        .Field<&PatronModifierBehaviour::_activationLimit>("activationLimit")
        .Field<&PatronModifierBehaviour::_modifications>("modifications")
        .Method<&PatronModifierBehaviour::ApplyModifications>("ApplyModifications")
        .Method<&PatronModifierBehaviour::RevertModifications>("RevertModifications")
        .Method<&PatronModifierBehaviour::ClearAllModifications>("ClearAllModifications");
}

// Reaches only patrons modified from now on. One already in _modifiedPatrons does not get the
// addition, because ApplyModifications turns it away.
void PatronModifierBehaviour::AddModification(const Ref<IPatronModification>& modification) {
    _modifications.push_back(modification);
}

void PatronModifierBehaviour::OnEnable() {
    _disposables.Clear();
    // Takes the common base of the three events, so one handler serves them all. With several
    // conditions set, a patron may come by more than once, but the set lets it through only the
    // first time.
    const auto apply = [this](const PatronEventData& e) { ApplyModifications(e.patron); };
    if (HasFlag(_activationConditions, ActivationConditions::OnPatronSpawn)) {
        _disposables += GameSessionEventBroadcaster::Subscribe<OnPatronSpawnedEventData>(this, apply);
    }
    if (HasFlag(_activationConditions, ActivationConditions::OnPatronEntered)) {
        _disposables += GameSessionEventBroadcaster::Subscribe<OnPatronEnteredEventData>(this, apply);
    }
    if (HasFlag(_activationConditions, ActivationConditions::OnPatronOrdered)) {
        _disposables += GameSessionEventBroadcaster::Subscribe<OnPatronOrderedEventData>(this, apply);
    }
    // Created once and kept through later disabling, so patrons that still carry the modifications
    // are neither modified again nor forgotten.
    if (!_modifiedPatrons) {
        _modifiedPatrons.emplace();
    }
}

void PatronModifierBehaviour::OnDisable() {
    _disposables.Clear();
    // Without this flag the patrons keep their modifications while the component is disabled.
    if (HasFlag(_deactivationConditions, DeactivationConditions::OnDisabled)) {
        ClearAllModifications();
    }
}

// With no session set, patrons of any session are accepted. Callers must rule out a null patron
// first, since it is dereferenced here.
bool PatronModifierBehaviour::IsOfOtherSession(const Handle<IPatron>& patron) const {
    return _session && _session != patron->LevelSession();
}

void PatronModifierBehaviour::ApplyModifications(const Handle<IPatron>& patron) {
    if (!patron || IsOfOtherSession(patron)) {
        return;
    }
    // Before the first OnEnable there is no set, so a direct call applies the modifications
    // without limit or check for repeats.
    if (_modifiedPatrons) {
        // A destroyed patron no longer counts against the limit.
        _modifiedPatrons->RemoveIf([](const Handle<IPatron>& modified) { return !modified; });
        // A limit of 0 or less means no limit. With a limit of 2 and two living patrons in the
        // set, a third is refused until one is reverted or destroyed.
        if (_activationLimit > 0 && _modifiedPatrons->Count() >= _activationLimit) {
            return;
        }
        if (!_modifiedPatrons->Add(patron)) {
            return;
        }
    }
    // Loops over a copy, so that a modification which changes _modifications while being applied
    // cannot invalidate the iteration.
    for (const Ref<IPatronModification>& modification : std::vector(_modifications)) {
        patron->AddModification(modification);
    }
}

void PatronModifierBehaviour::RevertModifications(const Handle<IPatron>& patron) {
    if (!patron || IsOfOtherSession(patron)) {
        return;
    }
    // Only patrons recorded as modified are reverted once the set exists. Removing one also frees
    // its place under the activation limit.
    if (_modifiedPatrons && !_modifiedPatrons->Remove(patron)) {
        return;
    }
    for (const Ref<IPatronModification>& modification : std::vector(_modifications)) {
        RevertModification(patron, modification);
    }
}

void PatronModifierBehaviour::ClearAllModifications() {
    if (!_modifiedPatrons) {
        return;
    }
    // RevertModifications takes each patron out of the set, so the loop runs over a list made from
    // it instead of the set itself.
    for (const Handle<IPatron>& patron : _modifiedPatrons->ToList()) {
        RevertModifications(patron);
    }
    // Drops what the loop left behind: handles of destroyed patrons and patrons of another
    // session, which RevertModifications skips.
    _modifiedPatrons->clear();
}

// The patron may lack the modification, for instance when it joined the list after the patron was
// modified or was cleared through PatronInvoker, so its presence is tested first.
void PatronModifierBehaviour::RevertModification(const Handle<IPatron>& patron,
                                                 const Ref<IPatronModification>& modification) {
    if (patron && patron->HasModification(modification)) {
        patron->RemoveModification(modification);
    }
}

void BluePatienceHeartsSetter::Describe(TypeBuilder<BluePatienceHeartsSetter>& type) {
    type.Base<BaseBehaviour>()
        .Field<&BluePatienceHeartsSetter::_detachOnDeactivate>("detachOnDeactivate")
        .Field<&BluePatienceHeartsSetter::_slot>("slot")
        .Method<&BluePatienceHeartsSetter::AssignSlot>("AssignSlot")
        .Method<&BluePatienceHeartsSetter::DetachSlot>("DetachSlot")
        .Method<&BluePatienceHeartsSetter::SetBlueHearts>("SetBlueHearts")
        .Method<&BluePatienceHeartsSetter::SetBlueHeartsUntilOrderHidden>("SetBlueHeartsUntilOrderHidden")
        .Method<&BluePatienceHeartsSetter::Dispose>("Dispose");
}

// A slot of another type is ignored and the earlier one stays assigned.
void BluePatienceHeartsSetter::AssignSlot(const Handle<IVisitorSlot>& slot) {
    if (const Handle<VisitorSlotBehaviour> slotBehaviour = slot.As<VisitorSlotBehaviour>()) {
        _slot = slotBehaviour;
    }
}

void BluePatienceHeartsSetter::DetachSlot() {
    Dispose();
    _slot = nullptr;
}

// Switching off also resets the golden hearts. With _detachOnDeactivate it lets go of the slot
// too, so later calls do nothing until AssignSlot is called again.
void BluePatienceHeartsSetter::SetBlueHearts(bool active) {
    if (!_slot) {
        return;
    }
    if (const Handle<PatienceIndicator> indicator = _slot->PatienceIndicator()) {
        indicator->SetBlueHeartsActive(active);
        if (!active) {
            indicator->ResetGoldenHearts();
        }
    }
    if (!active && _detachOnDeactivate) {
        Dispose();
        _slot = nullptr;
    }
}

void BluePatienceHeartsSetter::SetBlueHeartsUntilOrderHidden() {
    if (!_slot) {
        return;
    }
    SetBlueHearts(true);
    if (const Handle<OrderIndicator> bubble = _slot->OrderIndicator()) {
        // Cleared first, so that repeated calls leave a single subscription. It outlasts the first
        // hiding unless _detachOnDeactivate is set, in which case SetBlueHearts(false) disposes of
        // it.
        _slotDisposable.Clear();
        _slotDisposable += bubble->OnHiddenAsObservable().Subscribe(this, [this] { SetBlueHearts(false); });
    }
}

void BluePatienceHeartsSetter::Dispose() {
    _slotDisposable.Clear();
}

} // namespace Quill::FW2
