#pragma once
// A calendar date-time with millisecond precision and a kind (UTC, local or unspecified).
#include <cstdint>
#include <string>

namespace GM {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    // 0001-01-01 00:00:00, unspecified.
    DateTime();
    static DateTime MinValue() { return DateTime(); }
    // Month 1..12; out-of-range fields carry over (month 13 is January of the next year).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    // The instant `unixMs` as a UTC or a local (TZ) date-time.
    static DateTime FromUnixMsUtc(int64_t unixMs);
    static DateTime FromUnixMsLocal(int64_t unixMs);
    // The device clock's current local time.
    static DateTime Now();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday.
    int DayOfWeek() const;
    DateTimeKind Kind() const { return _kind; }

    // Midnight of the same calendar date, same kind.
    DateTime Date() const;
    DateTime AddMilliseconds(int64_t ms) const;
    // Adds seconds rounded to whole milliseconds.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    // Wall-clock seconds from `earlier` to this (kinds are not consulted).
    double SecondsSince(const DateTime& earlier) const { return double(_wallMs - earlier._wallMs) / 1000.0; }

    // Unix milliseconds of this value: a UTC value read as UTC, a local or unspecified one as local time.
    int64_t ToUnixMs() const;

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // Custom pattern: y.. (yyy = year of at least three digits), M, MM, MMM, d, dd, ddd, H, HH, h, hh, m, mm,
    // s, ss, f.. (fractions), t/tt (AM/PM); 'quoted' and \escaped text is copied; other characters as is.
    std::string ToString(const std::string& pattern) const;

    // Comparison of the calendar values, ignoring the kind.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a._wallMs == b._wallMs; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a._wallMs <=> b._wallMs; }

private:
    DateTime(int64_t wallMs, DateTimeKind kind) : _wallMs(wallMs), _kind(kind) {}

    int64_t _wallMs;  // milliseconds of the calendar value since 1970-01-01 00:00, zone-free
    DateTimeKind _kind;
};

}  // namespace GM
