/*
 * Pins date arithmetic, writing and parsing by pattern, and the conversion between UTC and local
 * time. The fixture puts the global wall clock two hours ahead of UTC before each test and resets
 * the globals afterwards, so a zone or a fixed clock set in one test does not reach the next. Most
 * expectations are built from one morning that carries no zone mark.
 */
#include "Engine/Core/Time/DateTime.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Core/Time/WallClock.h"

#include <gtest/gtest.h>

namespace Quill::Engine {
namespace {

// Each F writes a digit only where the fraction needs one, and the point goes when no digit is
// left. Six of them stop one short of a tick, which is the seventh digit.
constexpr const char* SavedTimePattern = "yyyy-MM-ddTHH:mm:ss.FFFFFFZ";

class DateTimeTest : public testing::Test {
protected:
    void SetUp() override { Global<WallClock>().SetUtcOffset(TimeSpan::FromHours(2)); }
    void TearDown() override { ResetGlobals(); }

    const DateTime _morning{2024, 3, 5, 7, 8, 9};
};

TEST_F(DateTimeTest, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(_morning.DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_EQ(_morning.AddDays(-5).Date(), DateTime(2024, 2, 29));
    EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), OutOfRangeError);
    // So large a count fits no 64-bit integer, so the range has to be tested before it is turned
    // into ticks.
    EXPECT_THROW(_morning.AddDays(1e30), OutOfRangeError);
}

TEST_F(DateTimeTest, WritesByPattern) {
    EXPECT_EQ(_morning.AddSeconds(0.5).ToString(SavedTimePattern), "2024-03-05T07:08:09.5Z");
    // Nine ticks are 0.0000009 seconds, below the sixth digit, so they are cut off and the point
    // with them.
    EXPECT_EQ((_morning + TimeSpan(9)).ToString(SavedTimePattern), "2024-03-05T07:08:09Z");
    EXPECT_EQ(DateTime().ToString(SavedTimePattern), "0001-01-01T00:00:00Z");
    EXPECT_EQ(Format("{0:d/M/yyyy hh:mm}", _morning.AddHours(5)), "5/3/2024 12:08");
    EXPECT_EQ(_morning.ToLocalTime().ToString("HH:mmK"), "09:08+02:00");
    // The sum is one day, one minute and 1.9 seconds: hh counts the hours within the day, and the
    // seconds are cut, not rounded.
    EXPECT_EQ(TimeSpan::FromSeconds(86'400 + 61.9).ToString(R"(hh\:mm\:ss)"), "00:01:01");
    EXPECT_EQ(TimeSpan::FromHours(-25.5).ToString(), "-1.01:30:00");
}

TEST_F(DateTimeTest, OnlyAnUnescapedZMarksUtc) {
    const DateTime marked = DateTime::ParseExact("2024-03-05T07:08:09Z", SavedTimePattern);
    // Here the Z is escaped and merely has to match, so the time read is the same but stays
    // unmarked. Equality looks at the time and not at the kind.
    const DateTime unmarked = DateTime::ParseExact("2024-03-05T07:08:09Z", R"(yyyy-MM-dd\THH:mm:ss\Z)");
    EXPECT_EQ(marked, _morning);
    EXPECT_EQ(unmarked, _morning);
    EXPECT_EQ(marked.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(unmarked.Kind(), DateTimeKind::Unmarked);
    EXPECT_EQ(DateTime::ParseExact("2024-03-05T07:08:09.00012Z", SavedTimePattern), _morning + TimeSpan(1200));
}

TEST_F(DateTimeTest, ExactParsingRejectsNearMisses) {
    // One flaw each: nothing at all, no Z, a space before, a space after, a one-digit month, 30
    // February, hour 24, year 0, and a seventh digit in the fraction.
    for (const char* text :
         {"", "2024-03-05T07:08:09", " 2024-03-05T07:08:09Z", "2024-03-05T07:08:09Z ", "2024-3-05T07:08:09Z",
          "2024-02-30T07:08:09Z", "2024-03-05T24:08:09Z", "0000-03-05T07:08:09Z", "2024-03-05T07:08:09.1234567Z"}) {
        // Starts from a real time, so that the reset to the minimum on failure can be seen.
        DateTime time = _morning;
        EXPECT_FALSE(DateTime::TryParseExact(text, SavedTimePattern, time)) << text;
        EXPECT_EQ(time, DateTime::MinValue());
    }
}

TEST_F(DateTimeTest, GeneralParsingTurnsAZoneIntoLocalTime) {
    // The first two name 05:08:09 UTC, which is 07:08:09 at two hours ahead. The third has no zone
    // and is taken as it stands, month first.
    for (const char* text : {"2024-03-05T05:08:09Z", "2024-03-05T00:08:09-05:00", " 3/5/2024 7:08:09 "}) {
        DateTime time;
        EXPECT_TRUE(DateTime::TryParse(text, time)) << text;
        EXPECT_EQ(time, _morning) << text;
    }
    DateTime time;
    EXPECT_FALSE(DateTime::TryParse("13/04/2021 05:06:07", time));
    // An hour ahead of UTC, this instant lies before the year one, and it is refused although the
    // local offset would bring it back into range.
    EXPECT_FALSE(DateTime::TryParse("0001-01-01T00:00:00+01:00", time));
}

TEST_F(DateTimeTest, ConvertsAcrossClockChangesAndStopsAtTheEnds) {
    // The zone is asked with a UTC time: one hour ahead, and two between the changes of March and
    // October.
    Global<WallClock>().SetTimeZone([](DateTime utc) {
        return TimeSpan::FromHours(utc >= DateTime(2024, 3, 31, 1) && utc < DateTime(2024, 10, 27, 1) ? 2 : 1);
    });
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUniversalTime(), DateTime(2024, 3, 31, 0, 30));
    // The clock skips from two to three that night, so 02:30 does not exist; it is read with the
    // offset from before the change.
    EXPECT_EQ(DateTime(2024, 3, 31, 2, 30).ToUniversalTime(), DateTime(2024, 3, 31, 1, 30));
    EXPECT_EQ(DateTime(2024, 3, 31, 4).ToUniversalTime(), DateTime(2024, 3, 31, 2));
    EXPECT_EQ(DateTime(2024, 10, 27, 1, 30).ToUniversalTime(), DateTime(2024, 10, 26, 23, 30));
    // 02:30 comes twice that night, and the later one, in winter time, is meant: 01:30 UTC and not
    // 00:30.
    EXPECT_EQ(DateTime(2024, 10, 27, 2, 30).ToUniversalTime(), DateTime(2024, 10, 27, 1, 30));
    // A converted time remembers its kind, so converting it the same way again changes nothing.
    EXPECT_EQ(_morning.ToLocalTime().ToLocalTime().ToUniversalTime().ToUniversalTime(), _morning);
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
}

TEST_F(DateTimeTest, AFixedClockFollowsTheFramesWhateverTheTimeScale) {
    // This quarter second passes before the clock is fixed and must not count; the one after it
    // counts even at a time scale of zero.
    Time::Advance(0.25f);
    Global<WallClock>().Fix(_morning);
    Time::SetScale(0);
    Time::Advance(0.25f);
    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    EXPECT_EQ(DateTime::UtcNow(), _morning.AddDays(1).AddSeconds(0.25));
}

} // namespace
} // namespace Quill::Engine
