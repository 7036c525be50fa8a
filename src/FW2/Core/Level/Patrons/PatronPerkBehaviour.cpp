/*
 * Finds a perk through the patron that lists it and runs it in the level for that patron. The
 * patron comes from the ability's user and decides whether the perk may start. A perk that
 * persists moves under the visitor slot and listens for the end of the session, which deactivates
 * it and so destroys its object.
 */
#include "FW2/Core/Level/Patrons/PatronPerkBehaviour.h"

#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Level/Patrons/PatronIdentifier.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/IPatron.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronPerkView, AbilityView);
QUILL_REGISTER(PatronPerkBehaviour, PatronPerkBehaviour::AbilityBehaviour);
QUILL_REGISTER(PatronPerkInstantiator, AbilityInstantiator<PatronPerkBehaviour>);

void PatronPerkIdentifier::Describe(TypeBuilder<PatronPerkIdentifier>& type) {
    type.Base<DataConfigWrapper<PatronPerkConfig>>().Field<&PatronPerkIdentifier::_patron>("patron");
}

Ref<IPatronPerkDefinition> PatronPerkIdentifier::FetchDefinition() const {
    // Two keys are needed: the patron's key finds the patron, then this perk's own key finds the
    // entry in its config. A failed lookup at either step gives null.
    const Ref<IPatronDefinitionBridge> patron = FindPatronDefinition(_patron.ConfigKey());
    if (!patron || !patron->Config()) {
        return nullptr;
    }
    Ref<IPatronPerkDefinition> perk;
    patron->Config()->TryGetPerk(ConfigKey(), perk);
    return perk;
}

void PatronPerkBehaviour::Describe(TypeBuilder<PatronPerkBehaviour>& type) {
    type.Base<AbilityBehaviour>()
        .Field<&PatronPerkBehaviour::_requireFirstVisit>("requireFirstVisit")
        .Field<&PatronPerkBehaviour::_persistsBeyondPatron>("persistsBeyondPatron");
}

Handle<IPatron> PatronPerkBehaviour::Patron() const {
    // The cast is kept once it succeeds; until then each call tries again, so asking too early
    // does no harm.
    if (!_patron) {
        _patron = AbilityUser().As<IPatron>();
    }
    return _patron;
}

bool PatronPerkBehaviour::CanActivate() const {
    const Handle<IPatron> patron = Patron();
    return patron && (patron->IsFirstVisit() || !_requireFirstVisit);
}

void PatronPerkBehaviour::Activate() {
    if (!CanActivate()) {
        return;
    }
    AbilityBehaviour::Activate();
    if (!_persistsBeyondPatron) {
        return;
    }
    const Handle<IPatron> patron = Patron();
    const Handle<VisitorSlotBehaviour> slot = patron->Slot().As<VisitorSlotBehaviour>();
    if (!slot) {
        return;
    }
    GetObject()->SetParent(slot->GetObject());
    // Cleared first, so that activating again leaves one subscription instead of two.
    _onSessionDispose.Clear();
    if (const Handle<ILevelSession> session = patron->LevelSession()) {
        _onSessionDispose += session->OnDisposeAsObservable().Subscribe(this, &PatronPerkBehaviour::OnSessionDispose);
    }
}

void PatronPerkBehaviour::Deactivate() {
    AbilityBehaviour::Deactivate();
    // A persisting perk now hangs under the slot, so it has to remove its own object.
    if (_persistsBeyondPatron) {
        Engine::Destroy(GetObject());
    }
}

void PatronPerkBehaviour::Dispose() {
    AbilityBehaviour::Dispose();
    _onSessionDispose.Clear();
}

void PatronPerkBehaviour::OnSessionDispose() {
    Deactivate();
}

} // namespace Quill::FW2
