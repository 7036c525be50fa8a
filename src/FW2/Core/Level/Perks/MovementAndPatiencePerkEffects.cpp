/*
 * Three effects that perks run on a patron. The two timed ones do no more in their routine than
 * wait out their duration, while the third gives patience back as soon as its routine runs. That
 * one works on the patience found in OnAttach, so attaching has to come before EffectRoutine.
 */
#include "FW2/Core/Level/Perks/MovementAndPatiencePerkEffects.h"

#include "Engine/Async/Wait.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(MovementSpeedPerkEffect, BasePatronPerkEffect);
QUILL_REGISTER(PatienceDepletionPerkEffect, BasePatronPerkEffect);
QUILL_REGISTER(PatienceRestorePerkEffect, BasePatronPerkEffect);

void MovementSpeedPerkEffect::Describe(TypeBuilder<MovementSpeedPerkEffect>& type) {
    type.Field<&MovementSpeedPerkEffect::_movementSpeedFactor>("movementSpeedFactor")
        .Field<&MovementSpeedPerkEffect::_effectDuration>("effectDuration");
}

Routine MovementSpeedPerkEffect::EffectRoutine() {
    _originalMovementSpeedFactor = 1.0f;
    co_await WaitSeconds(_effectDuration);
}

void PatienceDepletionPerkEffect::Describe(TypeBuilder<PatienceDepletionPerkEffect>& type) {
    type.Field<&PatienceDepletionPerkEffect::_depletionFactor>("depletionFactor")
        .Field<&PatienceDepletionPerkEffect::_effectDuration>("effectDuration");
}

void PatienceDepletionPerkEffect::OnAttach(const Handle<IPatron>& patron) {
    BasePatronPerkEffect::OnAttach(patron);
    // A null patron gives a null patience here instead of being dereferenced.
    _patience = patron ? patron->Patience() : nullptr;
}

Routine PatienceDepletionPerkEffect::EffectRoutine() {
    _originalDepletionFactor = 1.0f;
    co_await WaitSeconds(_effectDuration);
}

void PatienceRestorePerkEffect::Describe(TypeBuilder<PatienceRestorePerkEffect>& type) {
    type.Field<&PatienceRestorePerkEffect::_restoreAmount>("restoreAmount");
}

void PatienceRestorePerkEffect::OnAttach(const Handle<IPatron>& patron) {
    BasePatronPerkEffect::OnAttach(patron);
    _patience = patron ? patron->Patience() : nullptr;
}

Routine PatienceRestorePerkEffect::EffectRoutine() {
    // Without a patience of this concrete type the restoring is skipped, and the routine still
    // runs to its end a frame later.
    if (const Handle<PatienceBehaviour> patience = _patience.As<PatienceBehaviour>()) {
        patience->RestorePatience(*New<PatienceRestoration>());
    }
    co_await NextFrame();
}

} // namespace Quill::FW2
