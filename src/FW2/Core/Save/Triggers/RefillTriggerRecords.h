#pragma once

#include "FW2/Core/Save/Triggers/ScheduledTriggerData.h"

namespace Quill::FW2 {

/// When the universal mana was last topped up.
class ManaRefillTriggerData final : public ScheduledTriggerData {
public:
    using ScheduledTriggerData::ScheduledTriggerData;
};

/// When the tickets for rewarded ads were last refilled.
class IncentivizedAdAllowanceTriggerData final : public ScheduledTriggerData {
public:
    using ScheduledTriggerData::ScheduledTriggerData;
};

} // namespace Quill::FW2
