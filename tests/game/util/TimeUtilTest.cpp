/*
 * Checks day boundaries, timestamp conversion and date formatting under several time zones. Each
 * zone-dependent test first puts a guard on the stack that switches the process-wide zone, and
 * from then on local times are built and read in that zone. The day tests run once per zone in the
 * list, while the daylight-saving and China tests fix their own. The calendar tests at the end use
 * plain date values and set no zone.
 */
#include "Base/Util/TimeUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/time/Clock.h"

using GM::DateTime;
using GM::DateTimeKind;
using GM::TimeUtil;

namespace {

// Runs a test in a given TZ and puts the old one back.
class ZoneGuard {
public:
    // Must be a named local so that the zone lasts until the end of the test. The old value is
    // copied into a string because the pointer from getenv need not stay valid once the
    // environment changes.
    explicit ZoneGuard(const std::string& tz) {
        const char* old = std::getenv("TZ");
        _had = old != nullptr;
        if (_had) _old = old;
        eng::Clock::SetZone(tz);
    }
    ~ZoneGuard() { eng::Clock::SetZone(_had ? _old : ""); }

private:
    bool _had = false;
    std::string _old;
};

// Reads the parts in the zone set at the moment of the call, so the guard has to exist first.
int64_t Local(int y, int mo, int d, int h, int mi, int s = 0) { return eng::Clock::FromLocal(y, mo, d, h, mi, s); }

struct DayCase {
    int Hour, Minute, Second;
    int DayOffset;  // expected day start relative to the case's own date
};

// Minutes around midnight, around 06:00 and the hours where a UTC date and the local date differ.
const DayCase kDayCases[] = {
    {0, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0},  {3, 0, 0, 0},  {5, 59, 0, 0},  {5, 59, 59, 0},
    {6, 0, 0, 0}, {6, 1, 0, 0}, {10, 0, 0, 0}, {20, 0, 0, 0}, {23, 59, 0, 0}, {23, 59, 59, 0},
};

// The parameter is the time zone name handed to ZoneGuard.
class DayBoundary : public ::testing::TestWithParam<const char*> {};

TEST_P(DayBoundary, BeginOfDayIsLocalMidnightOfTheLocalDate) {
    ZoneGuard zone(GetParam());
    // The offset is 0 in all rows, also for 05:59 and 06:00: a day starts at midnight and not at
    // six.
    for (const DayCase& c : kDayCases) {
        const int64_t ts = Local(2024, 3, 5, c.Hour, c.Minute, c.Second);
        const int64_t begin = TimeUtil::BeginOfDay(ts);
        EXPECT_EQ(begin, Local(2024, 3, 5 + c.DayOffset, 0, 0))
            << GetParam() << " at " << c.Hour << ":" << c.Minute << ":" << c.Second;
        EXPECT_LE(begin, ts);
        // A fixed 86400 works because none of the tested zones changes its clock on 2024-03-05.
        EXPECT_GT(begin + 86400, ts);
    }
    // The second before midnight belongs to the day before.
    EXPECT_EQ(TimeUtil::BeginOfDay(Local(2024, 3, 5, 0, 0) - 1), Local(2024, 3, 4, 0, 0));
}

TEST_P(DayBoundary, LocalAndUtcSameDay) {
    ZoneGuard zone(GetParam());
    const int64_t a = Local(2024, 3, 5, 0, 30);
    const int64_t b = Local(2024, 3, 5, 23, 30);
    // The overloads differ: a timestamp with a DateTime compares local dates, while two timestamps
    // compare UTC dates.
    EXPECT_TRUE(TimeUtil::IsSameDay(a, TimeUtil::ToDateTime(b)));
    // Same local date, 23 hours apart: away from UTC they straddle a UTC midnight.
    const bool utc = eng::Clock::ToLocal(a).UtcOffsetSeconds == 0;
    // In Shanghai 00:30 is 16:30 UTC of the day before and 23:30 is 15:30 UTC of the same day, so
    // the UTC dates differ.
    EXPECT_EQ(TimeUtil::IsSameDay(a, b), utc);
    EXPECT_FALSE(TimeUtil::IsSameDay(a - 3600, TimeUtil::ToDateTime(a)));
}

TEST_P(DayBoundary, TimestampAndDateTimeRoundTrip) {
    ZoneGuard zone(GetParam());
    const int64_t ts = Local(2024, 3, 5, 6, 0, 0);
    DateTime local = TimeUtil::ToDateTime(ts);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 6);
    EXPECT_EQ(local.Day(), 5);
    EXPECT_EQ(TimeUtil::ToTimestamp(local), ts);
    // Fractions of a second are cut off, not rounded up.
    EXPECT_EQ(TimeUtil::ToTimestamp(local.AddSeconds(0.999)), ts);
    EXPECT_EQ(TimeUtil::Format(ts, "yyy-MM-dd HH:mm"), "2024-03-05 06:00");
    // A UTC value is read as UTC whatever the zone.
    EXPECT_EQ(TimeUtil::ToTimestamp(DateTime::FromParts(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Utc)), 86400);
}

// One zone east of UTC, one west and UTC itself, so that the local date runs ahead of, behind and
// level with the UTC date.
INSTANTIATE_TEST_SUITE_P(Zones, DayBoundary, ::testing::Values("Asia/Shanghai", "America/New_York", "UTC"));

TEST(TimeUtil, UtcSameDayInChina) {
    ZoneGuard zone("Asia/Shanghai");
    const int64_t seven = Local(2024, 3, 5, 7, 0);
    const int64_t nine = Local(2024, 3, 5, 9, 0);
    EXPECT_FALSE(TimeUtil::IsSameDay(seven, nine));  // 23:00 and 01:00 UTC
    EXPECT_TRUE(TimeUtil::IsSameDay(seven, TimeUtil::ToDateTime(nine)));
}

TEST(TimeUtil, DaylightSavingDays) {
    ZoneGuard zone("America/New_York");
    // 2024-03-10 has 23 hours, 2024-11-03 has 25.
    EXPECT_EQ(TimeUtil::BeginOfDay(Local(2024, 3, 10, 12, 0)), 1710046800);  // 05:00 UTC
    // Both sides are first taken back to their own midnight, so the difference is the length of
    // March 10: from 05:00 UTC to 04:00 UTC the next day, 23 hours.
    EXPECT_EQ(TimeUtil::BeginOfDay(Local(2024, 3, 11, 0, 0)) - TimeUtil::BeginOfDay(Local(2024, 3, 10, 23, 0)),
              23 * 3600);
    EXPECT_EQ(TimeUtil::BeginOfDay(Local(2024, 11, 4, 0, 0)) - TimeUtil::BeginOfDay(Local(2024, 11, 3, 23, 0)),
              25 * 3600);
}

TEST(DateTime, CalendarArithmeticAndFormat) {
    DateTime t = DateTime::FromParts(2024, 2, 28, 23, 59, 59, 500);
    // Half a second carries through seconds, minutes and hours into February 29, as 2024 is a leap
    // year.
    EXPECT_EQ(t.AddSeconds(0.5).ToString(), "2024-02-29 00:00:00");
    EXPECT_EQ(t.AddDays(2).ToString("yyyy-MM-dd"), "2024-03-01");
    // Month 13 rolls over into January of the next year. "yyy" is a minimum width: 2025 prints in
    // full, and the year 24 below is padded to "024".
    EXPECT_EQ(DateTime::FromParts(2024, 13, 1).ToString("yyy-M-d"), "2025-1-1");
    EXPECT_EQ(t.Date().ToString("HH:mm:ss.fff"), "00:00:00.000");
    // Quoted text and a character after a backslash are copied as they are, so the H is not
    // replaced by the hour.
    EXPECT_EQ(t.ToString("ddd dd MMM yy h:mm tt 'at' \\H"), "Wed 28 Feb 24 11:59 PM at H");
    EXPECT_EQ(DateTime::FromParts(24, 1, 1).ToString("yyy"), "024");
    EXPECT_EQ(DateTime::MinValue().ToString(), "0001-01-01 00:00:00");
    EXPECT_LT(DateTime::MinValue(), t);
    EXPECT_EQ(t.AddDays(1).SecondsSince(t), 86400.0);
}

}  // namespace
