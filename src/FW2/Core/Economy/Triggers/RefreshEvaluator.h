#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// Says when something that comes round again is next due. All times in and out are UTC.
class IRefreshEvaluator : public virtual Object {
public:
    virtual bool Evaluate(DateTime lastRefreshTimeUTC, DateTime targetRefreshTimeUTC) = 0;
    virtual bool TryGetNextRefreshTimeUTC(DateTime lastRefreshTimeUTC, DateTime& nextRefreshTimeUTC) = 0;
};

using RefreshEvaluatorBase = IRefreshEvaluator;

/// Due from its next refresh time on. For this class itself, that is always the present moment.
class RefreshEvaluator : public IRefreshEvaluator {
public:
    bool Evaluate(DateTime lastRefreshTimeUTC, DateTime targetRefreshTimeUTC) override;
    bool TryGetNextRefreshTimeUTC(DateTime lastRefreshTimeUTC, DateTime& nextRefreshTimeUTC) override;

    // For designers.
    void PrintNextRefreshTimeFromTodayInUTC();
    void PrintNextRefreshTimeFromTodayInLocal();

private:
    DateTime NextFromNow();
};

/// A schedule that is read off a clock: the device's with "useLocalTime", and otherwise UTC.
class ClockRefreshEvaluator : public RefreshEvaluator {
public:
    static void Describe(TypeBuilder<ClockRefreshEvaluator>& type);

    bool TryGetNextRefreshTimeUTC(DateTime lastRefreshTimeUTC, DateTime& nextRefreshTimeUTC) final;

private:
    /// Both times are on that clock.
    virtual DateTime NextAfter(DateTime last) = 0;

    bool _useLocalTime = false;
};

/// Every day at one time.
class DailyRefreshEvaluator final : public ClockRefreshEvaluator {
public:
    static void Describe(TypeBuilder<DailyRefreshEvaluator>& type);

private:
    DateTime NextAfter(DateTime last) override;

    float _cutOffTimeInSeconds = 0.0f;
};

/// Every week on one day, at one time.
class WeeklyRefreshEvaluator final : public ClockRefreshEvaluator {
public:
    static void Describe(TypeBuilder<WeeklyRefreshEvaluator>& type);

    DateTime GetNextWeeklyCutOff(DateTime referenceTime) const;

private:
    DateTime NextAfter(DateTime last) override;

    DayOfWeek _dayOfWeek = DayOfWeek::Sunday;
    float _cutOffTimeInSeconds = 0.0f;
};

/// A fixed time after the last refresh.
class SetRefreshEvaluator final : public ClockRefreshEvaluator {
public:
    static void Describe(TypeBuilder<SetRefreshEvaluator>& type);

private:
    DateTime NextAfter(DateTime last) override { return last.AddSeconds(_setTimeInSeconds); }

    float _setTimeInSeconds = 0.0f;
};

} // namespace Quill::FW2
