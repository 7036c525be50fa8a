#pragma once

#include "FW2/Core/Save/Triggers/ScheduledTriggerData.h"

#include <string>
#include <utility>

namespace Quill::FW2 {

/// When the chest of the week last came round.
class WeeklyChestTriggerData final : public ScheduledTriggerData {
public:
    using ScheduledTriggerData::ScheduledTriggerData;
};

/// The gift that the player last got for coming back.
class ReturningPlayerTriggerData final : public ScheduledTriggerData {
public:
    static void Describe(TypeBuilder<ReturningPlayerTriggerData>& type);

    using ScheduledTriggerData::ScheduledTriggerData;

    std::string LastGiftKey() const { return _lastGiftKey.value_or(""); }
    void SetLastGiftKey(std::string key) { Change(_lastGiftKey, std::move(key)); }

private:
    SavedText _lastGiftKey;
};

/// The window in which levels cost no mana.
class InfiniteManaTriggerData final : public ScheduledTriggerData {
public:
    static void Describe(TypeBuilder<InfiniteManaTriggerData>& type);

    using ScheduledTriggerData::ScheduledTriggerData;

    DateTime StartManaTime() const { return _startTime; }
    void SetStartManaTime(DateTime time) { Change(_startTime, time); }
    DateTime EndManaTime() const { return _endTime; }
    void SetEndManaTime(DateTime time) { Change(_endTime, time); }

    /// Moves the start, and leaves the end.
    void Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC) override;

private:
    DateTime _startTime;
    DateTime _endTime;
    /// Only carried from load to save.
    double _durationInSeconds = 0.0;
};

} // namespace Quill::FW2
