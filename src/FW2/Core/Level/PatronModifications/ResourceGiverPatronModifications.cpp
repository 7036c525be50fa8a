/*
 * Sets up the resource givers that modifications add to patrons and makes them give when the
 * patron enters the Fulfilled phase. The template in the header passes a newly made giver through
 * PrepareGiver and one it found through ArmIfIdle; either way may lead to GiveOnPatronFulfilled.
 * The resulting subscriptions are kept per patron, and OnRemovedFrom ends them, after which
 * another modification can arm the giver again.
 */
#include "FW2/Core/Level/PatronModifications/ResourceGiverPatronModifications.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResourceGiverPatronAttributeModification, StackablePatronAttributeModification);

// The arguments spell out the base class, so they must be the same as in the class's
// QUILL_PATRON_GIVER_MODIFICATION line in the header.
#define QUILL_REGISTER_GIVER_MODIFICATION(Name, Interface, Giver, Value)                                               \
    QUILL_REGISTER(Name, ResourceGiverPatronModificationOf<Name, Interface, Giver, GiverValue::Value>)

QUILL_REGISTER_GIVER_MODIFICATION(PatronAppetizersGivenModification, IAppetizerGiver, AppetizerGiverBehaviour, Amount);
QUILL_REGISTER_GIVER_MODIFICATION(PatronGemsGivenModification, IGemGiver, GemGiverBehaviour, Amount);
QUILL_REGISTER_GIVER_MODIFICATION(PatronManaGivenModification, IManaGiver, ManaGiverBehaviour, Amount);
QUILL_REGISTER_GIVER_MODIFICATION(PatronAppetizersGivenProbabilityModification, IAppetizerGiver,
                                  AppetizerGiverBehaviour, Probability);
QUILL_REGISTER_GIVER_MODIFICATION(PatronGemsGivenProbabilityModification, IGemGiver, GemGiverBehaviour, Probability);
QUILL_REGISTER_GIVER_MODIFICATION(PatronManaGivenProbabilityModification, IManaGiver, ManaGiverBehaviour, Probability);
QUILL_REGISTER_GIVER_MODIFICATION(PatronPlayerXPsGivenModification, IPlayerXPGiver, PlayerXPGiverBehaviour, Amount);
QUILL_REGISTER_GIVER_MODIFICATION(PatronTokensGivenModification, IPatronTokenGiver, PatronTokenGiverBehaviour, Amount);
QUILL_REGISTER_GIVER_MODIFICATION(PatronWorkerPPsGivenModification, IWorkerPPGiver, WorkerPPGiverBehaviour, Amount);
QUILL_REGISTER_GIVER_MODIFICATION(PatronPlayerXPGivenProbabilityModification, IPlayerXPGiver, PlayerXPGiverBehaviour,
                                  Probability);
QUILL_REGISTER_GIVER_MODIFICATION(PatronTokensGivenProbabilityModification, IPatronTokenGiver,
                                  PatronTokenGiverBehaviour, Probability);
QUILL_REGISTER_GIVER_MODIFICATION(PatronWorkerPPGivenProbabilityModification, IWorkerPPGiver, WorkerPPGiverBehaviour,
                                  Probability);

void ResourceGiverPatronAttributeModification::Describe(TypeBuilder<ResourceGiverPatronAttributeModification>& type) {
    type.Field<&ResourceGiverPatronAttributeModification::_defaultIsNever>("defaultIsNever")
        .Field<&ResourceGiverPatronAttributeModification::_onResourceGiverAdded>("onResourceGiverAdded");
}

void ResourceGiverPatronAttributeModification::PrepareGiver(const Handle<PatronBehaviour>& patron,
                                                            const Handle<SessionBoundResourceGiverBase>& giver,
                                                            bool invokeOnFulfilled) {
    giver->SetLevelSession(patron->LevelSession());
    if (_defaultIsNever) {
        giver->ResetToDefaultNeverProbable();
    } else {
        giver->ResetToDefaultAlwaysProbable();
    }
    // ArmIfIdle looks for this mark; without it, no later modification would arm the giver again.
    giver->MarkMadeByModification();
    if (invokeOnFulfilled) {
        GiveOnPatronFulfilled(patron, giver);
    }
    // Listeners hear of the giver once its session and default chance are set. The template
    // attaches it to the patron, where its kind needs that, and applies the modification's values
    // only afterwards.
    _onResourceGiverAdded.Raise(giver);
}

void ResourceGiverPatronAttributeModification::GiveOnPatronFulfilled(
    const Handle<IPatron>& patron, const Handle<SessionBoundResourceGiverBase>& resourceGiver) {
    Subscriptions& subscriptions = _patronDisposables[patron];
    // Arming again for the same patron replaces the earlier subscriptions, so one fulfilment
    // doesn't give twice.
    subscriptions.Clear();
    subscriptions += resourceGiver->Arm();
    subscriptions +=
        patron->OnPhaseChangedAsObservable().Subscribe(this, [patron, resourceGiver](const Handle<IPatron>& changed) {
            if (changed == patron && changed->Phase() == Constants::PatronPhase::Fulfilled && resourceGiver) {
                resourceGiver->GiveResource();
            }
        });
}

void ResourceGiverPatronAttributeModification::ArmIfIdle(const Handle<IPatron>& patron,
                                                         const Handle<IResourceGiver>& found) {
    const Handle<SessionBoundResourceGiverBase> giver = found.As<SessionBoundResourceGiverBase>();
    // A giver that no modification made is left alone, and so is one that is still armed. If
    // modification A made the giver and is still on the patron, a later C only changes its values;
    // once A has left, C arms it.
    if (giver && giver->IsMadeByModification() && !giver->IsArmed()) {
        GiveOnPatronFulfilled(patron, giver);
    }
}

void ResourceGiverPatronAttributeModification::OnRemovedFrom(const Handle<IPatron>& owner) {
    // A modification that found its giver already armed has no entry for the patron, so finding
    // nothing here is normal.
    if (Subscriptions* subscriptions = _patronDisposables.Find(owner)) {
        subscriptions->Clear();
        _patronDisposables.Remove(owner);
    }
}

} // namespace Quill::FW2
