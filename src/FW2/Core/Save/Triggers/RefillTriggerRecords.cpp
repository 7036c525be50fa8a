#include "FW2/Core/Save/Triggers/RefillTriggerRecords.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(ManaRefillTriggerData, ScheduledTriggerData);
QUILL_REGISTER(IncentivizedAdAllowanceTriggerData, ScheduledTriggerData);

} // namespace Quill::FW2
