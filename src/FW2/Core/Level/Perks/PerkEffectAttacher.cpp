/*
 * Puts copies of perk effects onto a patron and starts them. An ability leads to its user, and if
 * that is a patron, the configured effects are instantiated as children of its object. OnAttach
 * runs before the start, so that an effect has its patron and whatever it looks up from it by the
 * time its routine runs.
 */
#include "FW2/Core/Level/Perks/PerkEffectAttacher.h"

#include "FW2/Core/Level/Perks/PulseEffectApplicator.h"

namespace Quill::FW2 {

QUILL_REGISTER(BasePatronPerkEffect, BaseBehaviour);
QUILL_REGISTER(PerkEffectAttacher, BaseBehaviour);

void BasePatronPerkEffect::Describe(TypeBuilder<BasePatronPerkEffect>& /*type*/) {}

void BasePatronPerkEffect::OnAttach(const Handle<IPatron>& patron) {
    // A patron of another type leaves the owner as it was, which is null on a new effect, so users
    // of OwningPatron() have to check it.
    if (const Handle<PatronBehaviour> behaviour = patron.As<PatronBehaviour>()) {
        _owningPatron = behaviour;
    }
}

void PerkEffectAttacher::Describe(TypeBuilder<PerkEffectAttacher>& type) {
    type.Field<&PerkEffectAttacher::_effects>("effects")
        .Method<&PerkEffectAttacher::AttachEffectsToOwningPatron>("AttachEffectsToOwningPatron")
        .Method<&PerkEffectAttacher::AttachEffectsToExistingPatrons>("AttachEffectsToExistingPatrons")
        .Method<&PerkEffectAttacher::AttachEffects>("AttachEffects");
}

void PerkEffectAttacher::AttachEffectsToOwningPatron(const Handle<IAbility>& ability) {
    if (const Handle<IPatron> patron = ability ? ability->AbilityUser().As<IPatron>() : nullptr) {
        AttachEffects(patron);
    }
}

void PerkEffectAttacher::AttachEffectsToExistingPatrons(const Handle<IAbility>& /*ability*/) {}

void PerkEffectAttacher::AttachEffects(const Handle<IPatron>& patron) {
    const Handle<PatronBehaviour> behaviour = patron.As<PatronBehaviour>();
    if (!behaviour) {
        return;
    }
    // The loop runs over a copy of the list, so a change to _effects while attaching cannot
    // invalidate it.
    for (const Handle<BasePatronPerkEffect>& effect : std::vector(_effects)) {
        if (!effect) {
            continue;
        }
        // The listed effect serves as a template: OnAttach is called on the copy, so the template
        // keeps no patron.
        const Handle<SceneObject> copy = Instantiate(effect->GetObject(), {.parent = behaviour->GetObject()});
        const Handle<BasePatronPerkEffect> attached = copy->GetComponent<BasePatronPerkEffect>();
        if (!attached) {
            continue;
        }
        attached->OnAttach(patron);
        if (const Handle<PulseEffectApplicator> pulses = copy->GetComponent<PulseEffectApplicator>()) {
            pulses->ActivateApplicator();
        } else {
            StartRoutine(attached->EffectRoutine());
        }
    }
}

} // namespace Quill::FW2
