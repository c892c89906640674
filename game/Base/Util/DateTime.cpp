/*
 * Keeps a moment as wall-clock milliseconds counted from 1970-01-01 00:00, together with a kind,
 * and does the calendar in integer arithmetic. Parts go in through WallMsOf and DaysFromCivil; the
 * getters split off the day with FloorDiv and turn it back with CivilFromDays. The engine clock is
 * asked for zone conversion only in FromUnixMsLocal and ToUnixMs. Adding or truncating returns a
 * new value of the same kind.
 */
#include "Base/Util/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/time/Clock.h"

namespace GM {
namespace {

constexpr int64_t kMsPerDay = 86400000;

// C++ division rounds towards zero, which would put times before 1970 on the wrong day. For -1 ms
// the day is -1, not 0, and FloorMod gives 86399999, the last millisecond of that day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so the leap day falls at the end; January and February belong
    // to the year before.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // For 1970-01-01 the year is 1969, era 4, yoe 369 and doy 306. That makes doe 135080, and 4 *
    // 146097 + 135080 - 719468 = 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t Year;
    int Month, Day;
};

// Inverse of DaysFromCivil, using the same March-based years and 400-year eras of 146097 days.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes out the leap days gathered so far, so that dividing by 365 gives the year within the
    // era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months counted from March as 0: doy 306 gives mp 10, which becomes January 1 of the
    // following calendar year.
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return Civil{yoe + era * 400 + (m <= 2), m, d};
}

// Parts may lie outside their usual range: month 13 of 2023 is January 2024, and day 0 of March
// 2024 is February 29.
int64_t WallMsOf(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second, int64_t ms) {
    // Carry months into years first, the rest carries through the day count.
    int64_t month0 = month - 1;
    year += FloorDiv(month0, 12);
    month0 = FloorMod(month0, 12);
    int64_t days = DaysFromCivil(year, month0 + 1, 1) + (day - 1);
    return days * kMsPerDay + ((hour * 60 + minute) * 60 + second) * 1000 + ms;
}

// The width is a minimum; longer numbers are not cut.
std::string Pad(int64_t value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    return buffer;
}

const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

}  // namespace

DateTime::DateTime() : _wallMs(DaysFromCivil(1, 1, 1) * kMsPerDay), _kind(DateTimeKind::Unspecified) {}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int millisecond,
                             DateTimeKind kind) {
    return DateTime(WallMsOf(year, month, day, hour, minute, second, millisecond), kind);
}

DateTime DateTime::FromUnixMsUtc(int64_t unixMs) { return DateTime(unixMs, DateTimeKind::Utc); }

DateTime DateTime::FromUnixMsLocal(int64_t unixMs) {
    // The clock takes whole seconds, so the milliseconds are split off and added back. Flooring
    // keeps them in 0..999 before 1970 too.
    const int64_t seconds = FloorDiv(unixMs, 1000);
    const eng::LocalTime t = eng::Clock::ToLocal(seconds);
    return DateTime(WallMsOf(t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second, FloorMod(unixMs, 1000)),
                    DateTimeKind::Local);
}

DateTime DateTime::Now() { return FromUnixMsLocal(eng::Clock::NowMs()); }

int DateTime::Year() const { return int(CivilFromDays(FloorDiv(_wallMs, kMsPerDay)).Year); }
int DateTime::Month() const { return CivilFromDays(FloorDiv(_wallMs, kMsPerDay)).Month; }
int DateTime::Day() const { return CivilFromDays(FloorDiv(_wallMs, kMsPerDay)).Day; }
int DateTime::Hour() const { return int(FloorMod(_wallMs, kMsPerDay) / 3600000); }
int DateTime::Minute() const { return int(FloorMod(_wallMs, 3600000) / 60000); }
int DateTime::Second() const { return int(FloorMod(_wallMs, 60000) / 1000); }
int DateTime::Millisecond() const { return int(FloorMod(_wallMs, 1000)); }
// Day 0 maps to index 4 of kDayNames, where Sunday is 0.
int DateTime::DayOfWeek() const { return int(FloorMod(FloorDiv(_wallMs, kMsPerDay) + 4, 7)); }  // 1970-01-01: Thu

DateTime DateTime::Date() const { return DateTime(FloorDiv(_wallMs, kMsPerDay) * kMsPerDay, _kind); }

DateTime DateTime::AddMilliseconds(int64_t ms) const { return DateTime(_wallMs + ms, _kind); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest millisecond: 0.0016 seconds adds 2 ms.
    return DateTime(_wallMs + static_cast<int64_t>(std::llround(seconds * 1000.0)), _kind);
}

// Any kind other than Utc, Unspecified included, is read as local time.
int64_t DateTime::ToUnixMs() const {
    if (_kind == DateTimeKind::Utc) return _wallMs;
    const int64_t seconds = eng::Clock::FromLocal(Year(), Month(), Day(), Hour(), Minute(), Second());
    return seconds * 1000 + Millisecond();
}

std::string DateTime::ToString() const { return ToString("yyyy-MM-dd HH:mm:ss"); }

// Reads the pattern in runs of one repeated letter, the run length choosing the form. Quoted text
// and escaped characters are copied as they are.
std::string DateTime::ToString(const std::string& pattern) const {
    std::string out;
    const size_t n = pattern.size();
    size_t i = 0;
    while (i < n) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            size_t end = pattern.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern.
            if (end == std::string::npos) end = n;
            out.append(pattern, i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == '\\') {
            // A backslash at the very end adds nothing.
            if (i + 1 < n) out += pattern[i + 1];
            i += 2;
            continue;
        }
        size_t run = 1;
        while (i + run < n && pattern[i + run] == c) ++run;
        switch (c) {
            // For 2024, "yy" gives 24 and "yyyy" gives 2024.
            case 'y': out += run <= 2 ? Pad(Year() % 100, int(run)) : Pad(Year(), int(run)); break;
            case 'M': out += run <= 2 ? Pad(Month(), int(run)) : kMonthNames[Month() - 1]; break;
            case 'd': out += run <= 2 ? Pad(Day(), int(run)) : kDayNames[DayOfWeek()]; break;
            case 'H': out += Pad(Hour(), int(std::min<size_t>(run, 2))); break;
            // Hours 0 and 12 both show as 12.
            case 'h': out += Pad(Hour() % 12 == 0 ? 12 : Hour() % 12, int(std::min<size_t>(run, 2))); break;
            case 'm': out += Pad(Minute(), int(std::min<size_t>(run, 2))); break;
            case 's': out += Pad(Second(), int(std::min<size_t>(run, 2))); break;
            case 'f': {
                // Fraction digits are cut, not rounded: 7 ms gives "0070000", so "f" prints 0 and
                // "fff" prints 007.
                std::string digits = Pad(Millisecond(), 3) + "0000";
                out += digits.substr(0, std::min<size_t>(run, 7));
                break;
            }
            case 't': out += std::string(Hour() < 12 ? "AM" : "PM").substr(0, run == 1 ? 1 : 2); break;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

}  // namespace GM
