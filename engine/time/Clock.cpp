/*
 * Reads the time from the system clock or a fake value, and converts between Unix seconds and
 * local calendar fields. The fake state is two atomics and needs no lock. One mutex covers both
 * conversions and zone changes, because they share the process-wide TZ setting.
 */
#include "engine/time/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>

namespace eng {
namespace {

std::atomic<bool> gFake{false};
std::atomic<int64_t> gFakeMs{0};
// setenv/tzset and the zone-dependent conversions are not safe to run concurrently.
std::mutex gZoneMutex;

// Rounds towards negative infinity; b must not be zero. -1500 / 1000 truncates to -1, and the
// remainder with unlike signs makes it -2.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t Clock::NowMs() {
    if (gFake.load()) return gFakeMs.load();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::NowSeconds() { return FloorDiv(NowMs(), 1000); }

LocalTime Clock::ToLocal(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    {
        std::lock_guard<std::mutex> lock(gZoneMutex);
        ::tzset();
        ::localtime_r(&t, &tm);
    }
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                     tm.tm_min,         tm.tm_sec,     tm.tm_wday, static_cast<int>(tm.tm_gmtoff)};
}

int64_t Clock::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Lets mktime decide whether daylight saving applies.
    tm.tm_isdst = -1;
    std::lock_guard<std::mutex> lock(gZoneMutex);
    ::tzset();
    return static_cast<int64_t>(std::mktime(&tm));
}

void Clock::SetFakeNowMs(int64_t unixMs) {
    // Value before flag, so a reader that sees a first fake switched on also sees its value.
    gFakeMs.store(unixMs);
    gFake.store(true);
}

void Clock::AdvanceFakeMs(int64_t ms) {
    // Freezes the real time first, so the advance starts from now.
    if (!gFake.load()) SetFakeNowMs(NowMs());
    gFakeMs.fetch_add(ms);
}

void Clock::ClearFake() { gFake.store(false); }

void Clock::SetZone(const std::string& tz) {
    std::lock_guard<std::mutex> lock(gZoneMutex);
    if (tz.empty()) {
        ::unsetenv("TZ");
    } else {
        ::setenv("TZ", tz.c_str(), 1);
    }
    ::tzset();
}

}  // namespace eng
