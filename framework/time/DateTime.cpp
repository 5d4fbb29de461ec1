/*
 * Does calendar and clock arithmetic on a single count of ticks since the start of year 1. Dates
 * are turned into day numbers and back, and the time of day is the remainder within a day. Clock
 * readings and additions are held between 0 and MaxTicks instead of overflowing. UtcNow reads the
 * replacement clock if one is set, otherwise the system clock, and Now shifts that reading to
 * local time.
 */
#include "framework/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace MyManager {
namespace {
// Days from 1 January of year 1 to 1 January 1970.
constexpr int64_t kEpochDays = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

// Built on first use, so the clock also works when called while other static objects are still
// being constructed.
std::mutex& ClockLock() {
    static std::mutex lock;
    return lock;
}
std::function<int64_t()>& ClockOverride() {
    static std::function<int64_t()> clock;
    return clock;
}

// Howard Hinnant's civil calendar conversions, days counted from 1970-01-01.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the year before, which puts the leap day last in
    // the shifted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the year that starts in March: 1 March is 0 and 1 January is 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // C++ division rounds toward zero; this rounds down, so -1 divided by 10 gives -1 and not 0.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t Clamp(int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}
}  // namespace

bool DateTime::IsValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    return day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // 2000 is a leap year, 1900 is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// An invalid date gives a default DateTime. The time parts are not checked but simply added, so
// hour 25 runs into the next day.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValidDate(year, month, day)) return DateTime();
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
    return DateTime(days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
                    second * TicksPerSecond);
}

// An empty function brings the system clock back.
void DateTime::SetDeviceClock(std::function<int64_t()> utcTicks) {
    std::lock_guard lock(ClockLock());
    ClockOverride() = std::move(utcTicks);
}

DateTime DateTime::UtcNow() {
    {
        std::lock_guard lock(ClockLock());
        // The replacement runs while the lock is held, so it must not call UtcNow, Now or
        // SetDeviceClock itself.
        if (ClockOverride()) return DateTime(Clamp(ClockOverride()()));
    }
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 nanoseconds.
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(Clamp(UnixEpochTicks + ticks));
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int64_t DateTime::LocalOffsetSeconds(DateTime utc) {
    // Rounding down keeps moments before 1970 in the right second.
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(utc.ticks_ - UnixEpochTicks, TicksPerSecond));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    // Seconds east of UTC at that moment, daylight saving included. A failed conversion above
    // counts as no offset.
    return local.tm_gmtoff;
}

// Expects a UTC value; calling it on a local time would add the offset twice.
DateTime DateTime::ToLocalTime() const {
    return AddTicks(LocalOffsetSeconds(*this) * TicksPerSecond);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compared by subtraction because the sum itself could overflow.
    if (ticks > 0 && ticks_ > MaxTicks - ticks) return DateTime(MaxTicks);
    if (ticks < 0 && ticks_ < -ticks) return DateTime(0);
    return DateTime(ticks_ + ticks);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick.
    double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    if (!std::isfinite(ticks)) return *this;
    // The limits are tested as doubles first, because casting a double outside the int64_t range
    // is undefined.
    if (ticks > static_cast<double>(MaxTicks)) return DateTime(MaxTicks);
    if (ticks < -static_cast<double>(MaxTicks)) return DateTime(0);
    return AddTicks(static_cast<int64_t>(ticks));
}

// The reverse of DaysFromCivil. For 1 January 1970, z is 719468, which gives era 4, year of era
// 369 and day 306 of the March-based year.
DateTime::Civil DateTime::ToCivil() const {
    int64_t z = ticks_ / TicksPerDay - kEpochDays + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Month 0 is March, so 10 becomes January; the return line then adds the year that the shift
    // took away.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

int DateTime::Year() const {
    return ToCivil().year;
}
int DateTime::Month() const {
    return ToCivil().month;
}
int DateTime::Day() const {
    return ToCivil().day;
}
int DateTime::Hour() const {
    // Evaluated left to right: first the ticks into the day, then the whole hours in them.
    return static_cast<int>(ticks_ % TicksPerDay / TicksPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ % TicksPerHour / TicksPerMinute);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ % TicksPerMinute / TicksPerSecond);
}
int DateTime::DayOfWeek() const {
    // 1 January of year 1 was a Monday.
    return static_cast<int>((ticks_ / TicksPerDay + 1) % 7);
}

// Zero-padded from year to second, so these texts sort in time order; no time zone is shown.
std::string DateTime::ToString() const {
    Civil c = ToCivil();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(),
                  Minute(), Second());
    return buffer;
}

}  // namespace MyManager
