/*
 * Registers the patience responder and fills in the one step its template base leaves open:
 * writing the bonus into a timer duration, called once for each matching modification that the
 * base finds.
 */
#include "FW2/Core/Level/Decorations/DecorationPatienceResponders.h"

namespace Quill::FW2 {

QUILL_REGISTER(ModifyPatronPatienceDurationModificationOnDecorationBonusAssigned,
               ModifyPatronPatienceModificationOnDecorationBonusAssigned<TimerDurationModification>);

void ModifyPatronPatienceDurationModificationOnDecorationBonusAssigned::ApplyValues(
    const Handle<DecorationBonusBehaviour>& decorationBonus,
    const Ref<PatronPatienceModification>& /*patienceModification*/,
    const Ref<TimerDurationModification>& timerModification) {
    // Read again on each call, so every duration gets the bonus as it stands then.
    const float value = decorationBonus->BonusValue();
    WritePatienceValue(*timerModification, ValueType(), value);
}

} // namespace Quill::FW2
