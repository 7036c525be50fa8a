/*
 * Holds back hits on a pest by listening to its phases and its effects. Becoming vulnerable
 * switches the hittable part off, and the first activated effect switches it on again and ends
 * both subscriptions. The effects are found as the pest creates them, so the modification has to
 * be added before that.
 */
#include "FW2/Core/Level/Pests/PestModifications.h"

#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestDisableHittableBehaviourUntilAbilityActivationModification, Object);

void PestDisableHittableBehaviourUntilAbilityActivationModification::Describe(
    TypeBuilder<PestDisableHittableBehaviourUntilAbilityActivationModification>& /*type*/) {}

const TypeList& PestDisableHittableBehaviourUntilAbilityActivationModification::RegisteredTypes() const {
    return TypesOf<PestDisableHittableBehaviourUntilAbilityActivationModification>();
}

void PestDisableHittableBehaviourUntilAbilityActivationModification::OnAddedTo(const Handle<IPest>& pest) {
    const Handle<PestBehaviour> gamePest = pest.As<PestBehaviour>();
    if (!gamePest) {
        return;
    }
    _pestBehaviour = gamePest;
    // Subscriptions from an earlier pest go first, so that adding this again doesn't make the
    // handlers run twice. The set must exist before the effect subscription is added to it.
    _phaseChangeDisposable.Dispose();
    _abilityDisposable.emplace();
    _phaseChangeDisposable = gamePest->OnPhaseChangedAsObservable().Subscribe(
        this, &PestDisableHittableBehaviourUntilAbilityActivationModification::OnPhaseChanged);
    *_abilityDisposable += gamePest->OnAbilityInstantiatedAsObservable().Subscribe(
        this, &PestDisableHittableBehaviourUntilAbilityActivationModification::OnAbilityInstantiated);
}

void PestDisableHittableBehaviourUntilAbilityActivationModification::Dispose() {
    _phaseChangeDisposable.Dispose();
    _abilityDisposable.reset();
}

void PestDisableHittableBehaviourUntilAbilityActivationModification::OnPhaseChanged(const Handle<IPest>& pest) {
    if (pest->Phase() != Constants::PestPhase::Vulnerable) {
        return;
    }
    if (!_hittableBehaviour && _pestBehaviour) {
        // Looked up on the first vulnerable phase and kept, since OnAbilityActivated needs the
        // same component to undo the block.
        _hittableBehaviour = _pestBehaviour->GetComponent<HittableBehaviour>();
    }
    if (_hittableBehaviour) {
        _hittableBehaviour->OnHittable(false);
    }
}

void PestDisableHittableBehaviourUntilAbilityActivationModification::OnAbilityInstantiated(
    const Handle<PestEffectBehaviour>& effect) {
    // After Dispose the set is empty, so an effect that appears late is not watched.
    if (effect && _abilityDisposable) {
        *_abilityDisposable += effect->OnActivatedAsObservable().Subscribe(
            this, &PestDisableHittableBehaviourUntilAbilityActivationModification::OnAbilityActivated);
    }
}

void PestDisableHittableBehaviourUntilAbilityActivationModification::OnAbilityActivated(
    const Handle<IAbility>& /*ability*/) {
    // An effect that goes off before the vulnerable phase switches nothing on, but Dispose still
    // runs, so the later phase change no longer blocks hits.
    if (_hittableBehaviour && _pestBehaviour && _pestBehaviour->Phase() == Constants::PestPhase::Vulnerable) {
        _hittableBehaviour->OnHittable(true);
    }
    Dispose();
}

} // namespace Quill::FW2
