/*
 * Registers the fame and loyalty controllers under their own wiring names and steers one of each
 * through a patron's stay in a slot. `OnSlotOccupied` hands over the patron's fame giver and
 * affinity with animation deferred, so reported amounts wait in the badges until `AnimateBonus`.
 * `OnSlotFreed` takes both sources back and forgets the patron. A failed level in between blocks
 * the animation here and in both controllers.
 */
#include "FW2/Core/Level/Badges/BonusViewControllers.h"

#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::FW2 {

QUILL_REGISTER(BonusFameViewController, BonusSourceViewControllerOf<IFameGiver>);
QUILL_REGISTER(BonusAffinityViewController, BonusSourceViewControllerOf<IAffinity>);
QUILL_REGISTER(OrderBonusViewController, BaseBehaviour);

void BonusFameViewController::Describe(TypeBuilder<BonusFameViewController>& type) {
    // The events are protected members of the shared base, so their addresses must be taken
    // through this class. The names given here are what tells fame from loyalty in scene wiring.
    type.Field<&BonusFameViewController::_onSourceAdded>("onFameSourceAdded")
        .Field<&BonusFameViewController::_onSourceRemoved>("onFameSourceRemoved")
        .Field<&BonusFameViewController::_onModified>("onFameModified")
        .Field<&BonusFameViewController::_onModifiedAmount>("onFameModifiedAmount")
        .Field<&BonusFameViewController::_onAnimate>("onAnimateFame")
        .Method<&BonusFameViewController::AddFameSource>("AddFameSource")
        .Method<&BonusFameViewController::AddFameSourceWithDeferredAnimation>("AddFameSourceWithDeferredAnimation")
        .Method<&BonusFameViewController::RemoveFameSource>("RemoveFameSource")
        .Method<&BonusFameViewController::AnimateFame>("AnimateFame");
}

void BonusAffinityViewController::Describe(TypeBuilder<BonusAffinityViewController>& type) {
    type.Field<&BonusAffinityViewController::_onSourceAdded>("onAffinitySourceAdded")
        .Field<&BonusAffinityViewController::_onSourceRemoved>("onAffinitySourceRemoved")
        .Field<&BonusAffinityViewController::_onModified>("onAffinityModified")
        .Field<&BonusAffinityViewController::_onModifiedAmount>("onAffinityModifiedAmount")
        .Field<&BonusAffinityViewController::_onAnimate>("onAnimateAffinity")
        .Method<&BonusAffinityViewController::AddAffinitySource>("AddAffinitySource")
        .Method<&BonusAffinityViewController::AddAffinitySourceWithDeferredAnimation>(
            "AddAffinitySourceWithDeferredAnimation")
        .Method<&BonusAffinityViewController::RemoveAffinitySource>("RemoveAffinitySource")
        .Method<&BonusAffinityViewController::AnimateAffinity>("AnimateAffinity");
}

void OrderBonusViewController::Describe(TypeBuilder<OrderBonusViewController>& type) {
    type.Field<&OrderBonusViewController::_bonusFameViewController>("bonusFameViewController")
        .Field<&OrderBonusViewController::_bonusAffinityViewController>("bonusAffinityViewController")
        .Method<&OrderBonusViewController::OnSlotOccupied>("OnSlotOccupied")
        .Method<&OrderBonusViewController::OnSlotFreed>("OnSlotFreed")
        .Method<&OrderBonusViewController::AnimateBonus>("AnimateBonus");
}

void OrderBonusViewController::OnSlotOccupied(const Handle<IPatron>& patron) {
    _patron = patron;
    // A new occupant lifts the block left by a lost level; adding the sources below does the same
    // inside each controller.
    _skipBonusAnimation = false;
    // Cleared before subscribing again, so occupying twice without freeing the slot leaves one
    // level subscription, not two.
    _patronDisposables.Clear();
    if (patron && _bonusFameViewController) {
        _bonusFameViewController->AddFameSourceWithDeferredAnimation(patron->FameGiver());
    }
    if (patron && _bonusAffinityViewController) {
        _bonusAffinityViewController->AddAffinitySourceWithDeferredAnimation(patron->Affinity());
    }
    _patronDisposables += GameSessionEventBroadcaster::Subscribe<IOnLevelFailedEventData>(
        this, &OrderBonusViewController::OnPatronGameEnded);
}

void OrderBonusViewController::AnimateBonus() {
    // Needs the patron, so it must be called before `OnSlotFreed` to have an effect.
    if (!_patron || _skipBonusAnimation) {
        return;
    }
    if (_bonusFameViewController) {
        _bonusFameViewController->AnimateFame();
    }
    if (_bonusAffinityViewController) {
        _bonusAffinityViewController->AnimateAffinity();
    }
}

void OrderBonusViewController::OnPatronGameEnded(const OnLevelFailedEventData& e) {
    // Each controller keeps a flag of its own, so it is told directly; otherwise a call to its own
    // animate method would still show a badge.
    if (_bonusFameViewController) {
        _bonusFameViewController->OnGameEnd(e);
    }
    if (_bonusAffinityViewController) {
        _bonusAffinityViewController->OnGameEnd(e);
    }
    _skipBonusAnimation = true;
}

void OrderBonusViewController::OnSlotFreed() {
    if (_patron) {
        // A source that has already reported is no longer followed, and removing it again does
        // nothing, so this holds whether or not the visit earned anything.
        if (_bonusFameViewController) {
            _bonusFameViewController->RemoveFameSource(_patron->FameGiver());
        }
        if (_bonusAffinityViewController) {
            _bonusAffinityViewController->RemoveAffinitySource(_patron->Affinity());
        }
    }
    // Forgotten only now, because removing the sources above asks the patron for them.
    _patron = nullptr;
    _patronDisposables.Clear();
}

} // namespace Quill::FW2
