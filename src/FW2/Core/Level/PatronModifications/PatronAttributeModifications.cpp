/*
 * Applies a pair of numbers, a flat value and a multiplier, to one attribute of a patron:
 * affinity, fame, walking speed, tips, patience given back or fame per heart. Each kind supplies
 * two steps to its template base: FindTarget locates the component that carries the attribute, and
 * Modify passes the numbers on to it. Where the target has a separate moddable interface, Modify
 * casts to it and does nothing if the cast fails. The patience restoration and heart kinds create
 * a missing component instead of merely looking for one, and nothing here removes it again.
 */
#include "FW2/Core/Level/PatronModifications/PatronAttributeModifications.h"

#include "FW2/Core/Level/Givers/HeartBasedFameGivenAdjuster.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Patrons/PaymentTipperBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(StackablePatronModification, StackableModification<IPatronModification>);
QUILL_REGISTER(StackablePatronAttributeModification, StackablePatronModification);
QUILL_REGISTER(PatronAffinityModification, PatronAttributeModificationOf<PatronAffinityModification, IAffinity>);
QUILL_REGISTER(PatronFameGivenModification, PatronAttributeModificationOf<PatronFameGivenModification, IFameGiver>);
QUILL_REGISTER(PatronMovementSpeedModification,
               PatronAttributeModificationOf<PatronMovementSpeedModification, IWaypointMovable>);
QUILL_REGISTER(PatronTipBonusModification, PatronAttributeModificationOf<PatronTipBonusModification, IBonusTipper>);
QUILL_REGISTER(PatronTipPercentModification,
               PatronAttributeModificationOf<PatronTipPercentModification, IPaymentTipper>);
QUILL_REGISTER(PatronTipValueModification, PatronAttributeModificationOf<PatronTipValueModification, IPaymentTipper>);
QUILL_REGISTER(PatronPatienceRestorationBonusModification,
               PatronAttributeModificationOf<PatronPatienceRestorationBonusModification, IBonusPatienceRestorer>);
QUILL_REGISTER(PatronHeartBasedFameGivenModification,
               PatronAttributeModificationOf<PatronHeartBasedFameGivenModification, HeartBasedFameGivenAdjuster>);

void StackablePatronAttributeModification::Describe(TypeBuilder<StackablePatronAttributeModification>& type) {
    type.Field<&StackablePatronAttributeModification::_modValue>("modValue")
        .Field<&StackablePatronAttributeModification::_multValue>("multValue");
}

void PatronAffinityModification::Describe(TypeBuilder<PatronAffinityModification>& /*type*/) {}

// The affinity that the patron itself names comes first; the search among its components is only
// the fallback.
Handle<IAffinity> PatronAffinityModification::FindTarget(const Handle<PatronBehaviour>& patron) {
    return patron->Affinity() ? patron->Affinity() : patron->GetComponent<IAffinity>();
}

// The flat value and the multiplier go in through separate calls, so how they combine is left to
// the affinity. One that isn't moddable stays as it was, with no error.
void PatronAffinityModification::Modify(const Handle<IAffinity>& target, float modValue, float multValue) {
    if (const Handle<IModdableAffinity> affinity = target.As<IModdableAffinity>()) {
        affinity->AddLoyaltyModifier(modValue);
        affinity->AddLoyaltyMultiplier(multValue);
    }
}

void PatronFameGivenModification::Describe(TypeBuilder<PatronFameGivenModification>& /*type*/) {}

// Nothing is created for a patron without a fame giver, so the result can be null.
Handle<IFameGiver> PatronFameGivenModification::FindTarget(const Handle<PatronBehaviour>& patron) {
    return patron->GetComponent<IFameGiver>();
}

void PatronFameGivenModification::Modify(const Handle<IFameGiver>& target, float modValue, float multValue) {
    if (const Handle<IModdableFameGiver> giver = target.As<IModdableFameGiver>()) {
        giver->AddFameGivenModifier(modValue);
        giver->AddFameGivenMultiplier(multValue);
    }
}

void PatronMovementSpeedModification::Describe(TypeBuilder<PatronMovementSpeedModification>& /*type*/) {}

// As with fame, this only looks: a patron that has no such component gets none, and the handle
// comes back null.
Handle<IWaypointMovable> PatronMovementSpeedModification::FindTarget(const Handle<PatronBehaviour>& patron) {
    return patron->GetComponent<IWaypointMovable>();
}

void PatronMovementSpeedModification::Modify(const Handle<IWaypointMovable>& target, float modValue, float multValue) {
    if (const Handle<IModdableWaypointMovable> movable = target.As<IModdableWaypointMovable>()) {
        movable->AddMovementSpeedModifier(modValue);
        movable->AddMovementSpeedMultiplier(multValue);
    }
}

namespace {

/// The patron's own tipper, else any on its object.
Handle<IPaymentTipper> FindPaymentTipper(const Handle<PatronBehaviour>& patron) {
    // The percent and value kinds both come through here, so on one patron they act on the same
    // tipper.
    return patron->PaymentTipper() ? patron->PaymentTipper() : patron->GetComponent<IPaymentTipper>();
}

} // namespace

void PatronTipBonusModification::Describe(TypeBuilder<PatronTipBonusModification>& /*type*/) {}

// The patron's own tipper counts only if it can also tip a bonus. Otherwise the search goes on
// among the components, where a separate bonus tipper may sit. FindPaymentTipper would not do
// here, since it settles for the patron's own tipper whether or not that one handles bonuses.
Handle<IBonusTipper> PatronTipBonusModification::FindTarget(const Handle<PatronBehaviour>& patron) {
    if (const Handle<IBonusTipper> own = patron->PaymentTipper().As<IBonusTipper>()) {
        return own;
    }
    return patron->GetComponent<IBonusTipper>();
}

void PatronTipBonusModification::Modify(const Handle<IBonusTipper>& target, float modValue, float multValue) {
    if (const Handle<IModdableBonusTipper> tipper = target.As<IModdableBonusTipper>()) {
        tipper->AddBonusTipModifier(modValue);
        tipper->AddBonusTipMultiplier(multValue);
    }
}

void PatronTipPercentModification::Describe(TypeBuilder<PatronTipPercentModification>& /*type*/) {}

Handle<IPaymentTipper> PatronTipPercentModification::FindTarget(const Handle<PatronBehaviour>& patron) {
    return FindPaymentTipper(patron);
}

// Only the percentage is touched. The fixed part of the same tipper belongs to
// PatronTipValueModification, so both kinds can be on one patron without changing each other's
// numbers.
void PatronTipPercentModification::Modify(const Handle<IPaymentTipper>& target, float modValue, float multValue) {
    if (const Handle<IModdablePaymentTipper> tipper = target.As<IModdablePaymentTipper>()) {
        tipper->AddPaymentTipPercentModifier(modValue);
        tipper->AddPaymentTipPercentMultiplier(multValue);
    }
}

void PatronTipValueModification::Describe(TypeBuilder<PatronTipValueModification>& /*type*/) {}

Handle<IPaymentTipper> PatronTipValueModification::FindTarget(const Handle<PatronBehaviour>& patron) {
    return FindPaymentTipper(patron);
}

// With a modValue of 2 and a multValue of 0.1, the tipper receives a value modifier of 2 and a
// value multiplier of 0.1, and its percentage is left alone.
void PatronTipValueModification::Modify(const Handle<IPaymentTipper>& target, float modValue, float multValue) {
    if (const Handle<IModdablePaymentTipper> tipper = target.As<IModdablePaymentTipper>()) {
        tipper->AddPaymentTipValueModifier(modValue);
        tipper->AddPaymentTipValueMultiplier(multValue);
    }
}

void PatronPatienceRestorationBonusModification::Describe(
    TypeBuilder<PatronPatienceRestorationBonusModification>& /*type*/) {}

// A restorer that is already there is reused, so a second modification adds to the same one. Only
// when the search finds none does the patron get a new component, which later calls then find
// through the interface.
Handle<IBonusPatienceRestorer>
PatronPatienceRestorationBonusModification::FindTarget(const Handle<PatronBehaviour>& patron) {
    if (const Handle<IBonusPatienceRestorer> restorer = patron->GetComponent<IBonusPatienceRestorer>()) {
        return restorer;
    }
    const Handle<BonusPatienceRestorerBehaviour> restorer =
        patron->GetObject()->AddComponent<BonusPatienceRestorerBehaviour>();
    // The link to the patron is made before the restorer is returned, so that whoever modifies it
    // next gets one that is already attached.
    restorer->AttachToPatron(patron);
    return restorer;
}

// Both numbers go in as modifiers here, unlike in the kinds above: multValue is a share to add,
// not a factor. Two modifications of 3 and 0.1 and of 2 and 0.2 hand over 5 seconds and a share of
// 0.3 in total.
void PatronPatienceRestorationBonusModification::Modify(const Handle<IBonusPatienceRestorer>& target, float modValue,
                                                        float multValue) {
    if (const Handle<IModdableBonusPatienceRestorer> restorer = target.As<IModdableBonusPatienceRestorer>()) {
        restorer->AddBonusPatienceRestorationValueModifier(modValue);
        restorer->AddBonusPatienceRestorationPercentModifier(multValue);
    }
}

void PatronHeartBasedFameGivenModification::Describe(TypeBuilder<PatronHeartBasedFameGivenModification>& /*type*/) {}

Handle<HeartBasedFameGivenAdjuster>
PatronHeartBasedFameGivenModification::FindTarget(const Handle<PatronBehaviour>& patron) {
    const Handle<HeartBasedFameGivenAdjuster> adjuster =
        patron->GetObject()->GetOrAddComponent<HeartBasedFameGivenAdjuster>();
    // Each link is set only while it is missing. A repeated call therefore keeps the links already
    // made, and a fame giver or timer that was absent the first time can still be picked up later.
    if (!adjuster->HasFameGiver()) {
        if (const Handle<IModdableFameGiver> giver = patron->GetComponent<IModdableFameGiver>()) {
            adjuster->SetFameGiver(giver);
        }
    }
    if (!adjuster->HasHeartsTimer()) {
        if (const Handle<IHeartsTimer> timer = patron->GetComponent<IHeartsTimer>()) {
            adjuster->SetHeartsTimer(timer);
        }
    }
    return adjuster;
}

/// Only the fame per heart: the multiplier plays no part.
void PatronHeartBasedFameGivenModification::Modify(const Handle<HeartBasedFameGivenAdjuster>& target, float modValue,
                                                   float /*multValue*/) {
    // The adjuster's value is read, raised and written back, so contributions add up instead of
    // replacing one another. From 0, modifications of 2 and 3 give 5, and a modValue of -2 would
    // then bring it down to 3.
    target->SetFamePerHeart(target->FamePerHeart() + modValue);
}

} // namespace Quill::FW2
