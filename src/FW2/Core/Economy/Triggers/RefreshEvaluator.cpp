/*
 * Works out when something recurring is next due, and whether that moment has come. Evaluate asks
 * the virtual TryGetNextRefreshTimeUTC for the next time. The clock schedules share one version of
 * it, which moves the last time onto the chosen clock, calls the schedule's own NextAfter and
 * turns the result back into UTC.
 */
#include "FW2/Core/Economy/Triggers/RefreshEvaluator.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

namespace {

constexpr int DaysPerWeek = 7;

} // namespace

QUILL_REGISTER(RefreshEvaluator, IRefreshEvaluator);
QUILL_REGISTER(ClockRefreshEvaluator, RefreshEvaluator);
QUILL_REGISTER(DailyRefreshEvaluator, ClockRefreshEvaluator);
QUILL_REGISTER(WeeklyRefreshEvaluator, ClockRefreshEvaluator);
QUILL_REGISTER(SetRefreshEvaluator, ClockRefreshEvaluator);

bool RefreshEvaluator::Evaluate(DateTime lastRefreshTimeUTC, DateTime targetRefreshTimeUTC) {
    DateTime next;
    // The next time itself already counts as due. Without a next time the answer is false, and the
    // comparison is skipped.
    return TryGetNextRefreshTimeUTC(lastRefreshTimeUTC, next) && next <= targetRefreshTimeUTC;
}

bool RefreshEvaluator::TryGetNextRefreshTimeUTC(DateTime /*lastRefreshTimeUTC*/, DateTime& nextRefreshTimeUTC) {
    // The last refresh plays no part here, so Evaluate on this class depends only on whether the
    // target time has been reached by the present.
    nextRefreshTimeUTC = DateTime::UtcNow();
    return true;
}

void RefreshEvaluator::PrintNextRefreshTimeFromTodayInUTC() {
    Log::Info(Format("NEXT: {0}", NextFromNow()));
}

void RefreshEvaluator::PrintNextRefreshTimeFromTodayInLocal() {
    Log::Info(Format("NEXT: {0}", NextFromNow().ToLocalTime()));
}

DateTime RefreshEvaluator::NextFromNow() {
    DateTime next;
    // The result is not looked at: for a clock schedule with no next time, the value handed back
    // is DateTime::MinValue.
    TryGetNextRefreshTimeUTC(DateTime::UtcNow(), next);
    return next;
}

void ClockRefreshEvaluator::Describe(TypeBuilder<ClockRefreshEvaluator>& type) {
    type.Field<&ClockRefreshEvaluator::_useLocalTime>("useLocalTime");
}

bool ClockRefreshEvaluator::TryGetNextRefreshTimeUTC(DateTime lastRefreshTimeUTC, DateTime& nextRefreshTimeUTC) {
    // A next time past the end of the calendar is later than any time to compare it with: there is none, and the
    // schedule is never due again.
    try {
        nextRefreshTimeUTC = _useLocalTime ? NextAfter(lastRefreshTimeUTC.ToLocalTime()).ToUniversalTime()
                                           : NextAfter(lastRefreshTimeUTC);
        return true;
    } catch (const OutOfRangeError&) {
        // Overwrites whatever the caller passed in, so that no earlier time is taken for an
        // answer.
        nextRefreshTimeUTC = DateTime::MinValue();
        return false;
    }
}

void DailyRefreshEvaluator::Describe(TypeBuilder<DailyRefreshEvaluator>& type) {
    type.Field<&DailyRefreshEvaluator::_cutOffTimeInSeconds>("cutOffTimeInSeconds");
}

DateTime DailyRefreshEvaluator::NextAfter(DateTime last) {
    const DateTime cutOff = last.Date().AddSeconds(_cutOffTimeInSeconds);
    // With a cut-off of 3600 seconds, a last refresh at 00:30 gives 01:00 the same day. One at
    // exactly 01:00 gives 01:00 the next day, so a refresh on the cut-off is not due again at
    // once.
    return last < cutOff ? cutOff : cutOff.AddDays(1);
}

void WeeklyRefreshEvaluator::Describe(TypeBuilder<WeeklyRefreshEvaluator>& type) {
    type.Field<&WeeklyRefreshEvaluator::_dayOfWeek>("dayOfWeek")
        .Field<&WeeklyRefreshEvaluator::_cutOffTimeInSeconds>("cutOffTimeInSeconds");
}

DateTime WeeklyRefreshEvaluator::GetNextWeeklyCutOff(DateTime referenceTime) const {
    // Days until the wanted weekday, from 0 to 6. Adding a week first keeps the remainder from
    // going negative: from day 5 to day 1 it is (1 - 5 + 7) % 7 = 3.
    const int days =
        (static_cast<int>(_dayOfWeek) - static_cast<int>(referenceTime.DayOfWeek()) + DaysPerWeek) % DaysPerWeek;
    const DateTime cutOff = referenceTime.Date().AddDays(days).AddSeconds(_cutOffTimeInSeconds);
    // On the weekday itself, a reference at or past the cut-off moves on to the following week.
    return days == 0 && referenceTime >= cutOff ? cutOff.AddDays(DaysPerWeek) : cutOff;
}

DateTime WeeklyRefreshEvaluator::NextAfter(DateTime last) {
    const DateTime cutOff = GetNextWeeklyCutOff(last);
    // The second case matters for a negative cut-off. With -7200 seconds the cut-off falls at
    // 22:00 on the evening before the weekday, so a last refresh at 23:00 that evening has to wait
    // another week.
    return last < cutOff ? cutOff : cutOff.AddDays(DaysPerWeek);
}

void SetRefreshEvaluator::Describe(TypeBuilder<SetRefreshEvaluator>& type) {
    type.Field<&SetRefreshEvaluator::_setTimeInSeconds>("setTimeInSeconds");
}

} // namespace Quill::FW2
