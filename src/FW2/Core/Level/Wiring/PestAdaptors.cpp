/*
 * Turns what an event hands over, such as a stalker, a view, an ability or a pest, into something
 * reached from it, and raises that in turn. The getters end in HandOnBehaviourOf::Raise, which
 * drops an empty find, so they check just the handle they call through. Two classes work
 * otherwise: TriggerPestFameBonusFromVisitorSlot remembers the badge it has joined so that it can
 * leave it again, and GetAttributesFromPest runs a list of getters that have events of their own.
 */
#include "FW2/Core/Level/Wiring/PestAdaptors.h"

#include "FW2/Core/Level/Badges/BonusViewControllers.h"
#include "FW2/Core/Level/Givers/FameGiverBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Pests/PestView.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/PatronStalkerBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/Abilities/IAbility.h"
#include "FW2/Core/Mechanics/Abilities/IAbilityUser.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/IPest.h"
#include "Vellum/Core/Visitors/IVisitorQueue.h"

namespace Quill::FW2 {

QUILL_REGISTER(GetPatronFromStalker, HandOnBehaviourOf<IPatron>);
QUILL_REGISTER(GetVisitorSlotFromStalker, HandOnBehaviourOf<IVisitorSlot>);
QUILL_REGISTER(GetSessionFromPest, HandOnBehaviourOf<ILevelSession>);
QUILL_REGISTER(GetVisitorQueueFromPest, HandOnBehaviourOf<IVisitorQueue>);
QUILL_REGISTER(GetVisitorSlotFromPest, HandOnBehaviourOf<IVisitorSlot>);
QUILL_REGISTER(PestGetterBehaviour, HandOnBehaviourOf<IPest>);
QUILL_REGISTER(GetPestFromView, PestGetterBehaviour);
QUILL_REGISTER(GetPestFromAbility, PestGetterBehaviour);
QUILL_REGISTER(TriggerPestFameBonusFromVisitorSlot, BaseBehaviour);
QUILL_REGISTER(GetAttributesFromPest, BaseBehaviour);
QUILL_REGISTER(PestAttributeGetter, Object);
// The fields of these three come from the templates between them and PestAttributeGetter, which
// each Describe names as its base.
QUILL_REGISTER(HitCountAttributeGetter, PestAttributeGetter);
QUILL_REGISTER(DurationAttributeGetter, PestAttributeGetter);
QUILL_REGISTER(PercentAttributeGetter, PestAttributeGetter);

void GetPatronFromStalker::Describe(TypeBuilder<GetPatronFromStalker>& type) {
    type.Method<&GetPatronFromStalker::GetPatron>("GetPatron");
}

void GetPatronFromStalker::GetPatron(const Handle<IPatronStalker>& stalker) {
    if (stalker) {
        Raise(stalker->Patron());
    }
}

void GetVisitorSlotFromStalker::Describe(TypeBuilder<GetVisitorSlotFromStalker>& type) {
    type.Method<&GetVisitorSlotFromStalker::GetSlot>("GetSlot");
}

void GetVisitorSlotFromStalker::GetSlot(const Handle<IPatronStalker>& stalker) {
    if (stalker) {
        Raise(stalker->VisitorSlot());
    }
}

void GetSessionFromPest::Describe(TypeBuilder<GetSessionFromPest>& type) {
    type.Method<&GetSessionFromPest::GetSession>("GetSession");
}

void GetSessionFromPest::GetSession(const Handle<IPest>& pest) {
    if (pest) {
        Raise(pest->LevelSession());
    }
}

void GetVisitorQueueFromPest::Describe(TypeBuilder<GetVisitorQueueFromPest>& type) {
    type.Method<&GetVisitorQueueFromPest::GetQueue>("GetQueue");
}

void GetVisitorQueueFromPest::GetQueue(const Handle<IPest>& pest) {
    if (pest) {
        Raise(pest->Queue());
    }
}

void GetVisitorSlotFromPest::Describe(TypeBuilder<GetVisitorSlotFromPest>& type) {
    type.Field<&GetVisitorSlotFromPest::_mainSlotIfAuxiliary>("mainSlotIfAuxiliary")
        .Method<&GetVisitorSlotFromPest::GetSlot>("GetSlot");
}

void GetVisitorSlotFromPest::GetSlot(const Handle<IPest>& pest) {
    // A missing pest and a pest without a slot end alike, with nothing raised.
    const Handle<IVisitorSlot> slot = pest ? pest->Slot() : nullptr;
    if (!slot) {
        return;
    }
    const Handle<IAuxiliarySlot> auxiliary = slot.As<IAuxiliarySlot>();
    // The main slot stands in only if the option is set and there is one. An auxiliary slot
    // without a main slot is handed on itself, as is any slot while the option is off, which is
    // the default.
    if (_mainSlotIfAuxiliary && auxiliary && auxiliary->MainSlot()) {
        Raise(auxiliary->MainSlot());
        return;
    }
    Raise(slot);
}

void PestGetterBehaviour::Describe(TypeBuilder<PestGetterBehaviour>& type) {
    type.Field<&PestGetterBehaviour::_onGetAsBehaviour>("onGetAsBehaviour");
}

// Hides the base's Raise, which is not virtual. The derived getters call this one by plain name
// and so raise both events.
void PestGetterBehaviour::Raise(const Handle<IPest>& pest) const {
    if (!pest) {
        return;
    }
    // The qualified name is needed, as a plain Raise would call this method again without end. The
    // general event goes out before the one for PestBehaviour.
    HandOnBehaviourOf<IPest>::Raise(pest);
    if (const Handle<PestBehaviour> behaviour = pest.As<PestBehaviour>()) {
        _onGetAsBehaviour.Raise(behaviour);
    }
}

void GetPestFromView::Describe(TypeBuilder<GetPestFromView>& type) {
    type.Method<&GetPestFromView::GetPest>("GetPest");
}

void GetPestFromView::GetPest(const Handle<PestView>& pestView) {
    if (pestView) {
        Raise(pestView->Pest());
    }
}

void GetPestFromAbility::Describe(TypeBuilder<GetPestFromAbility>& type) {
    // Both overloads go by one name, and the type of the argument tells them apart.
    type.Method<[](GetPestFromAbility& self, const Handle<IAbility>& ability) { self.GetPest(ability); }>("GetPest")
        .Method<[](GetPestFromAbility& self, const Handle<IAbilityUser>& user) { self.GetPest(user); }>("GetPest");
}

void GetPestFromAbility::GetPest(const Handle<IAbility>& ability) {
    if (ability) {
        GetPest(ability->AbilityUser());
    }
}

void GetPestFromAbility::GetPest(const Handle<IAbilityUser>& abilityUser) {
    // A user that is not a pest gives an empty handle, which Raise drops, so abilities of other
    // users report nothing.
    Raise(abilityUser.As<IPest>());
}

void TriggerPestFameBonusFromVisitorSlot::Describe(TypeBuilder<TriggerPestFameBonusFromVisitorSlot>& type) {
    type.Field<&TriggerPestFameBonusFromVisitorSlot::_fameGiver>("fameGiver")
        .Method<&TriggerPestFameBonusFromVisitorSlot::OnSlotAssigned>("OnSlotAssigned")
        .Method<&TriggerPestFameBonusFromVisitorSlot::OnSlotDetached>("OnSlotDetached");
}

void TriggerPestFameBonusFromVisitorSlot::OnSlotAssigned(const Handle<IVisitorSlot>& visitorSlot) {
    // Comes before any check, so the fame giver is on one badge at most, and a move to a slot
    // without a fame badge still takes it off the old one.
    OnSlotDetached();
    const Handle<VisitorSlotBehaviour> counter = visitorSlot.As<VisitorSlotBehaviour>();
    // Each link passes an empty handle down to the next, so the single test below covers a slot of
    // another type, a counter without an order bonus and an order bonus without a fame badge.
    const Handle<OrderBonusViewController> orderBonus = counter ? counter->GetorderBonusViewController() : nullptr;
    const Handle<FW2::BonusFameViewController> fameBonus = orderBonus ? orderBonus->BonusFameViewController() : nullptr;
    if (!fameBonus) {
        return;
    }
    // Kept even without a fame giver, so BonusFameViewController() still tells which badge belongs
    // to the slot.
    _bonusFameViewController = fameBonus;
    if (_fameGiver) {
        _bonusFameViewController->AddFameSource(_fameGiver);
    }
}

void TriggerPestFameBonusFromVisitorSlot::OnSlotDetached() {
    if (_bonusFameViewController && _fameGiver) {
        _bonusFameViewController->RemoveFameSource(_fameGiver);
    }
    // Forgotten whether or not any fame was removed, so a second detach finds nothing to do.
    _bonusFameViewController = nullptr;
}

void GetAttributesFromPest::Describe(TypeBuilder<GetAttributesFromPest>& type) {
    type.Field<&GetAttributesFromPest::_attributeGetters>("attributeGetters")
        .Method<&GetAttributesFromPest::GetAttributes>("GetAttributes");
}

void GetAttributesFromPest::GetAttributes(const Handle<IPest>& pest) {
    // Runs over a copy, which lasts for the whole loop, so a handler that changes the list does
    // not upset the iteration.
    for (const Ref<PestAttributeGetter>& getter : std::vector(_attributeGetters)) {
        if (getter) {
            // The pest may be null here: PestAttributeGetterOf then finds no attribute and raises
            // nothing.
            getter->GetAttribute(pest);
        }
    }
}

} // namespace Quill::FW2
