#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "FW2/Core/Save/Bases/KeyedVersionedMessagePackMap.h"

namespace Quill::FW2 {

/// The record of something that comes round by the clock. `ScheduledTriggerRefresher` decides when.
class ScheduledTriggerData : public KeyedVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<ScheduledTriggerData>& type);

    using KeyedVersionedMessagePackMap::KeyedVersionedMessagePackMap;

    /// `DateTime::MinValue()` until the first refresh.
    DateTime LastRefreshUTC() const { return _lastRefreshUTC; }
    /// Does not make the save dirty.
    void SetLastRefreshUTC(DateTime time) { _lastRefreshUTC = time; }

    /// Restarts the clock; `DateTime::MinValue()` stands for now. An override applies its own rule first.
    virtual void Refresh(const Ref<ITriggerDefinition>& definition, DateTime dateTimeUTC);
    Observable<Ref<ITriggerData>> OnRefreshAsObservable() const { return _onRefreshed; }

private:
    DateTime _lastRefreshUTC;
    Event<Ref<ITriggerData>> _onRefreshed;
};

using IRefreshableData = ScheduledTriggerData;
using IObservableRefreshableData = ScheduledTriggerData;

} // namespace Quill::FW2
