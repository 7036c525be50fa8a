#pragma once

#include "FW2/Core/Save/Triggers/ScheduledTriggerData.h"

namespace Quill::FW2 {

/// When the universal mana was last topped up.
class ManaRefillTriggerData final : public ScheduledTriggerData {
public:
    using ScheduledTriggerData::ScheduledTriggerData;

    /// Gives the universal mana of every whole interval since the last refill, up to the config's threshold. The
    /// first refresh only starts the clock, and the part of an interval that has run is dropped.
    void Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) override;

    /// What a refresh at `dateTimeUTC` adds to `quantity`; never below 0.
    int RefillAmount(const Ref<ITriggerDefinition>& definition, int quantity, DateTime dateTimeUTC) const;
};

/// When the tickets for rewarded ads were last refilled.
class IncentivizedAdAllowanceTriggerData final : public ScheduledTriggerData {
public:
    using ScheduledTriggerData::ScheduledTriggerData;

    /// Refills every kind of ticket to its most, with nothing consumed, whatever was left.
    void Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) override;
};

} // namespace Quill::FW2
