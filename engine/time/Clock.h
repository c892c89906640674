#pragma once
// The device clock, injectable for tests.
#include <cstdint>
#include <ctime>
#include <string>

namespace eng {

struct LocalTime {
    int Year, Month, Day, Hour, Minute, Second;  // Month 1..12
    int WeekDay;                                 // 0 = Sunday
    int UtcOffsetSeconds;
};

class Clock {
public:
    // Device time in Unix seconds / milliseconds (the fake time when one is set).
    static int64_t NowSeconds();
    static int64_t NowMs();
    // Local calendar time of a Unix time, honouring TZ (or the zone set by SetZone).
    static LocalTime ToLocal(int64_t unixSeconds);
    // Unix time of a local calendar time (normalises out-of-range fields like mktime).
    static int64_t FromLocal(int year, int month, int day, int hour, int minute, int second);

    // Tests: fix the device time (ms), advance it, or return to the real clock.
    static void SetFakeNowMs(int64_t unixMs);
    static void AdvanceFakeMs(int64_t ms);
    static void ClearFake();
    // Tests: set TZ (for example "UTC", "<+08>-8", "Asia/Shanghai") and apply it; empty unsets TZ.
    static void SetZone(const std::string& tz);
};

}  // namespace eng
