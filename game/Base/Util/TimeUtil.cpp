/*
 * Converts between Unix seconds and date-times, passing through milliseconds for DateTime and
 * using floor division on the way back.
 */
#include "Base/Util/TimeUtil.h"

#include "engine/time/Clock.h"

namespace GM {
namespace {

// C++ division truncates towards zero, so one is taken off when the signs differ and a remainder
// exists: -1 / 86400 gives 0, corrected to -1, the day before the epoch.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string TimeUtil::Format(int64_t timestamp, const std::string& format) {
    return ToDateTime(timestamp).ToString(format);
}

int64_t TimeUtil::BeginOfDay(int64_t timestamp) {
    const eng::LocalTime t = eng::Clock::ToLocal(timestamp);
    return eng::Clock::FromLocal(t.Year, t.Month, t.Day, 0, 0, 0);
}

DateTime TimeUtil::ToDateTime(int64_t timestamp) { return DateTime::FromUnixMsLocal(timestamp * 1000); }

int64_t TimeUtil::ToTimestamp(const DateTime& dateTime) { return FloorDiv(dateTime.ToUnixMs(), 1000); }

bool TimeUtil::IsSameDay(int64_t timestamp, const DateTime& time) {
    return ToDateTime(timestamp).Date() == time.Date();
}

bool TimeUtil::IsSameDay(int64_t timestamp1, int64_t timestamp2) {
    return FloorDiv(timestamp1, 86400) == FloorDiv(timestamp2, 86400);
}

}  // namespace GM
