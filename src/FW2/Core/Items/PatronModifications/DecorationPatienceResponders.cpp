/*
 * Copies a decoration bonus into a patron's timer duration modification. The configured value type
 * picks which one of its three values is set: with MultValue and a bonus of 0.2, only
 * SetMultValue(0.2) is called.
 */
#include "FW2/Core/Items/PatronModifications/DecorationPatienceResponders.h"

#include "FW2/Core/Items/Perks/PerkResponders.h"
#include "FW2/Core/Level/Patrons/PatronPerkBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(ModifyPatronPatienceDurationModificationOnDecorationBonusAssigned,
               ModifyPatronPatienceModificationOnDecorationBonusAssigned<TimerDurationModification>);

void ModifyPatronPatienceDurationModificationOnDecorationBonusAssigned::ApplyValues(
    const Handle<DecorationBonusBehaviour>& decorationBonus,
    const Ref<PatronPatienceModification>& /*patienceModification*/,
    const Ref<TimerDurationModification>& timerModification) {
    const float value = decorationBonus->BonusValue();
    switch (ValueType()) {
    case ModValueType::ModValue:
        timerModification->SetModValue(value);
        return;
    case ModValueType::BaseMultValue:
        timerModification->SetBaseMultValue(value);
        return;
    case ModValueType::MultValue:
        timerModification->SetMultValue(value);
        return;
    }
    // Each known type returns from the switch, so only a number outside the enum gets here, and it
    // is reported instead of being ignored.
    ThrowValueTypeOutOfRange("ValueType", static_cast<int>(ValueType()));
}

} // namespace Quill::FW2
