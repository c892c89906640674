/*
 * Checks the clock's fake time, its conversion of UTC seconds to zone fields, and the way back.
 * Fake time and zone are set through static calls that outlast a test, so the fixture clears both
 * after each one.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/time/Clock.h"

using eng::Clock;

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        Clock::ClearFake();
        Clock::SetZone("");
    }
};

TEST_F(ClockTest, FakeTimeIsSetAdvancedAndCleared) {
    Clock::SetFakeNowMs(1'700'000'000'123);
    EXPECT_EQ(Clock::NowMs(), 1'700'000'000'123);
    EXPECT_EQ(Clock::NowSeconds(), 1'700'000'000);
    // 1,700,000,000,123 + 1,877 ms is 1,700,000,002,000, exactly on the second.
    Clock::AdvanceFakeMs(1'877);
    EXPECT_EQ(Clock::NowSeconds(), 1'700'000'002);
    Clock::SetFakeNowMs(-1);  // before 1970 the seconds round down
    EXPECT_EQ(Clock::NowSeconds(), -1);

    Clock::ClearFake();
    const auto real =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The two clocks are read one after the other, so up to 2 s of difference is allowed.
    EXPECT_NEAR(static_cast<double>(Clock::NowMs()), static_cast<double>(real), 2'000);
}

TEST_F(ClockTest, LocalTimeFollowsTheZone) {
    // 2024-03-10 22:30:00 UTC, a Sunday.
    const int64_t t = 1'710'109'800;
    // POSIX zone strings count hours west of UTC as positive, so the zone ending in -8 lies 8
    // hours ahead and moves Sunday 22:30 to Monday 06:30.
    struct Case {
        const char* Zone;
        int Day, Hour, WeekDay, Offset;
    } cases[] = {
        {"UTC0", 10, 22, 0, 0},
        {"<+08>-8", 11, 6, 1, 8 * 3600},
        // US Eastern: daylight time began at 07:00 UTC that day.
        {"EST5EDT,M3.2.0,M11.1.0", 10, 18, 0, -4 * 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Zone);
        Clock::SetZone(c.Zone);
        eng::LocalTime local = Clock::ToLocal(t);
        EXPECT_EQ(local.Year, 2024);
        EXPECT_EQ(local.Month, 3);
        EXPECT_EQ(local.Day, c.Day);
        EXPECT_EQ(local.Hour, c.Hour);
        EXPECT_EQ(local.Minute, 30);
        EXPECT_EQ(local.WeekDay, c.WeekDay);
        EXPECT_EQ(local.UtcOffsetSeconds, c.Offset);
        // The fields must convert back to the same instant while this zone is still set.
        EXPECT_EQ(Clock::FromLocal(local.Year, local.Month, local.Day, local.Hour, local.Minute, local.Second), t);
    }
}

TEST_F(ClockTest, FromLocalNormalisesOutOfRangeFields) {
    Clock::SetZone("<+08>-8");
    // 06:00 of "March 32nd" is 06:00 on April 1st, local UTC+8.
    const int64_t t = Clock::FromLocal(2024, 3, 32, 6, 0, 0);
    EXPECT_EQ(t, 1'711'922'400);
    eng::LocalTime local = Clock::ToLocal(t);
    EXPECT_EQ(local.Month, 4);
    EXPECT_EQ(local.Day, 1);
    // Hour 24 of April 1st rolls over to midnight of April 2nd.
    EXPECT_EQ(Clock::FromLocal(2024, 4, 1, 24, 0, 0), Clock::FromLocal(2024, 4, 2, 0, 0, 0));
}
