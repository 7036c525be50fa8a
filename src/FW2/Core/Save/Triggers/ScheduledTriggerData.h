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

    /// How far ahead of the clock a last refresh may lie and still stand. A clock put back by up to this much and
    /// forward again must find due only what the real days bring, so such a refresh holds its schedule; one further
    /// ahead was made on a clock that was plainly wrong (a year ahead, 9999), and counts from now instead.
    static constexpr TimeSpan FarthestAhead{30 * TimeSpan::TicksPerDay};
    /// Whether the last refresh lies more than `FarthestAhead` ahead of `now`.
    bool IsFarAhead(DateTime now) const { return _lastRefreshUTC - now > FarthestAhead; }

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
