#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace MyManager {

// A calendar time as 100-nanosecond ticks since midnight, 1 January of year 1 (the tick count
// saved in records). Whether a value is universal or local time is up to its holder.
class DateTime {
  public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 31 Dec 9999, 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    // Nothing valid for a date that does not exist; callers check with IsValidDate first.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);

    // The device clock, universal and local. Tests replace it with SetDeviceClock.
    static DateTime UtcNow();
    static DateTime Now();
    // Universal ticks the device clock reports; nullptr restores the system clock.
    static void SetDeviceClock(std::function<int64_t()> utcTicks);

    // Treating this value as universal time: the same instant on the device's clock.
    DateTime ToLocalTime() const;
    // Seconds east of universal time in the device's zone at this universal instant.
    static int64_t LocalOffsetSeconds(DateTime utc);

    constexpr int64_t Ticks() const { return ticks_; }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddTicks(days * TicksPerDay); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }

    // "yyyy-MM-dd HH:mm:ss", always with the invariant digits.
    std::string ToString() const;

    constexpr auto operator<=>(const DateTime&) const = default;

  private:
    struct Civil {
        int year, month, day;
    };
    Civil ToCivil() const;
    int64_t ticks_ = 0;
};

}  // namespace MyManager
