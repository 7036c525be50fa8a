/*
 * Changes a patron's patience either for a while or once. The first kind keeps its timer
 * modifications on the patience from OnAddedTo until OnRemovedFrom, while the restoring kinds give
 * back an amount when added and leave nothing to undo. The random kind overrides only
 * GetRestoredValue, which the inherited OnAddedTo calls, so its amount is drawn anew at each
 * addition.
 */
#include "FW2/Core/Level/PatronModifications/PatronPatienceModifications.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronPatienceModification, StackablePatronModification);
QUILL_REGISTER(PatronRestorePatienceModification, StackablePatronAttributeModification);
QUILL_REGISTER(PatronRandomRestorePatienceModification, PatronRestorePatienceModification);

void PatronPatienceModification::Describe(TypeBuilder<PatronPatienceModification>& type) {
    type.Field<&PatronPatienceModification::_modifications>("modifications");
}

void PatronPatienceModification::OnAddedTo(const Handle<IPatron>& owner) {
    const Handle<IModdableTimer> timer = owner ? owner->Patience().As<IModdableTimer>() : nullptr;
    if (!timer) {
        return;
    }
    // The loop runs over a copy, so a change to the list while the timer reacts can't invalidate
    // it.
    for (const Ref<ITimerModification>& modification : std::vector(_modifications)) {
        timer->AddModification(modification);
    }
}

void PatronPatienceModification::OnRemovedFrom(const Handle<IPatron>& owner) {
    const Handle<IModdableTimer> timer = owner ? owner->Patience().As<IModdableTimer>() : nullptr;
    if (!timer) {
        return;
    }
    // Removal goes by the list as it is now. A member taken out of the list since OnAddedTo would
    // not be removed from the timer here.
    for (const Ref<ITimerModification>& modification : std::vector(_modifications)) {
        timer->RemoveModification(modification);
    }
}

void PatronRestorePatienceModification::Describe(TypeBuilder<PatronRestorePatienceModification>& /*type*/) {}

Ref<IPatienceRestoration> PatronRestorePatienceModification::GetRestoredValue() {
    const Ref<PatienceRestoration> restoration = New<PatienceRestoration>();
    restoration->SetPercentRestored(MultValue());
    restoration->SetValueRestored(ModValue());
    return restoration;
}

void PatronRestorePatienceModification::OnAddedTo(const Handle<IPatron>& owner) {
    // This needs a PatienceBehaviour, not just a moddable timer; with a null owner or another sort
    // of patience nothing is given back.
    if (const Handle<PatienceBehaviour> patience = owner ? owner->Patience().As<PatienceBehaviour>() : nullptr) {
        patience->RestorePatience(*GetRestoredValue());
    }
}

void PatronRandomRestorePatienceModification::Describe(TypeBuilder<PatronRandomRestorePatienceModification>& type) {
    type.Field<&PatronRandomRestorePatienceModification::_minModValue>("minModValue")
        .Field<&PatronRandomRestorePatienceModification::_minMultValue>("minMultValue");
}

Ref<IPatienceRestoration> PatronRandomRestorePatienceModification::GetRestoredValue() {
    // The inherited values serve as the upper ends and the two draws are separate. With a minimum
    // of 2 and a ModValue of 5, the seconds fall between 2 and 5 whatever share was drawn.
    const float percent = Random::Shared().Range(_minMultValue, MultValue());
    const float value = Random::Shared().Range(_minModValue, ModValue());
    Log::Info(Format("RESTORING: {0} and {1}%", value, percent));
    const Ref<PatienceRestoration> restoration = New<PatienceRestoration>();
    restoration->SetPercentRestored(percent);
    restoration->SetValueRestored(value);
    return restoration;
}

} // namespace Quill::FW2
