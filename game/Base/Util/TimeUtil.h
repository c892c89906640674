#pragma once
// Day and Unix-time conversions. A timestamp is Unix seconds (64-bit); local means the TZ zone.
#include <cstdint>
#include <string>

#include "Base/Util/DateTime.h"

namespace GM {

class TimeUtil {
public:
    // Local time of the timestamp in a DateTime pattern ("yyyy-MM-dd HH:mm").
    static std::string Format(int64_t timestamp, const std::string& format);
    // Unix seconds of 00:00 local time on the timestamp's local calendar date.
    static int64_t BeginOfDay(int64_t timestamp);
    // The instant as a local date-time.
    static DateTime ToDateTime(int64_t timestamp);
    // Whole Unix seconds of a date-time: UTC kind read as UTC, local or unspecified read as local time.
    static int64_t ToTimestamp(const DateTime& dateTime);
    // The timestamp's local calendar date equals the calendar date of `time` (its kind not consulted).
    static bool IsSameDay(int64_t timestamp, const DateTime& time);
    // Both timestamps fall on the same UTC calendar date.
    static bool IsSameDay(int64_t timestamp1, int64_t timestamp2);
};

}  // namespace GM
