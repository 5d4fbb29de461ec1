/*
 * Turns the authored time texts of a reminder into ticks. The parsers work on a string_view whose
 * front is eaten piece by piece by Number and Take, and a text is accepted only if nothing is left
 * at the end. The INotification getters sit on top and fold every failure into zero, so callers
 * there cannot tell a bad text from a real zero.
 */
#include "services/notification/INotification.h"

#include <charconv>
#include <string_view>

#include "framework/time/DateTime.h"

namespace MyManager::Plugin::Notification {
namespace {
// Reads digits up to the end or one of the stop characters; false when there are none.
bool Number(std::string_view& text, int64_t& value, size_t maxDigits) {
    // Digits beyond maxDigits stay in the text and make the caller fail later: in "01:234" the
    // minutes read 23 and the leftover "4" is refused. Without a digit, neither text nor value
    // changes.
    size_t n = 0;
    while (n < text.size() && n < maxDigits && text[n] >= '0' && text[n] <= '9')
        ++n;
    if (n == 0) return false;
    std::from_chars(text.data(), text.data() + n, value);
    text.remove_prefix(n);
    return true;
}

// Consumes c only if it is next, and otherwise leaves the text alone, so it can also probe for
// optional parts.
bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}
}  // namespace

bool TryParseTimeSpan(const std::string& input, int64_t& ticks) {
    std::string_view text = input;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const bool negative = Take(text, '-');
    // What the first number means is known only from what follows: nothing means days, '.' means
    // days with hours next, ':' means hours. "1.02:30" is one day, two hours and thirty minutes.
    int64_t first = 0;
    if (!Number(text, first, 8)) return false;
    if (text.empty()) {
        ticks = (negative ? -1 : 1) * first * DateTime::TicksPerDay;
        return first <= 10675199;
    }
    int64_t days = 0, hours = first;
    if (Take(text, '.')) {
        days = first;
        if (!Number(text, hours, 2)) return false;
    }
    int64_t minutes = 0, seconds = 0, fraction = 0;
    if (!Take(text, ':') || !Number(text, minutes, 2)) return false;
    if (Take(text, ':')) {
        if (!Number(text, seconds, 2)) return false;
        if (Take(text, '.')) {
            std::string_view digits = text;
            if (!Number(text, fraction, 7)) return false;
            // Scales the fraction to seven digits, the size of one tick. ".5" reads as 5 with one
            // digit used, and six multiplications make it 5000000 ticks, half a second.
            for (size_t n = digits.size() - text.size(); n < 7; ++n)
                fraction *= 10;
        }
    }
    if (!text.empty() || hours > 23 || minutes > 59 || seconds > 59) return false;
    const int64_t total = days * DateTime::TicksPerDay + hours * DateTime::TicksPerHour +
                          minutes * DateTime::TicksPerMinute + seconds * DateTime::TicksPerSecond + fraction;
    ticks = negative ? -total : total;
    return true;
}

// Relies on the return value rather than on ticks, which may already be written when parsing
// fails.
int64_t ParseTimeSpanOrZero(const std::string& text) {
    int64_t ticks = 0;
    return TryParseTimeSpan(text, ticks) ? ticks : 0;
}

int64_t ParseFireTime(const std::string& input) {
    std::string_view text = input;
    int64_t day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Day and month may have one digit, and the year is taken literally: "25" is the year 25.
    // Unlike the time span parser, this one does not trim, so a leading or trailing space gives 0.
    if (!Number(text, day, 2) || !Take(text, '/') || !Number(text, month, 2) || !Take(text, '/') ||
        !Number(text, year, 4))
        return 0;
    if (Take(text, ' ')) {
        if (!Number(text, hour, 2) || !Take(text, ':') || !Number(text, minute, 2)) return 0;
        if (Take(text, ':') && !Number(text, second, 2)) return 0;
    }
    if (!text.empty() || year < 1 || hour > 23 || minute > 59 || second > 59) return 0;
    // Day and month have not been range-checked until here; this rejects dates such as 31/02.
    if (!DateTime::IsValidDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)))
        return 0;
    return DateTime::FromParts(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                               static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second))
        .Ticks();
}

// An empty or bad text gives 0, far in the past, so Send_Notification does not schedule a one-off
// notification that relies on it.
int64_t INotification::FireTime() const {
    return ParseFireTime(fireTime_Str);
}
int64_t INotification::FireTimeDelay_FireTime() const {
    return ParseTimeSpanOrZero(fireTimeDelay_FireTime_Str);
}
int64_t INotification::FireTimeDelay_DelayTime() const {
    return ParseTimeSpanOrZero(fireTimeDelay_DelayTime_Str);
}
int64_t INotification::FireTimeCountdown() const {
    return ParseTimeSpanOrZero(fireTimeCountdown_Str);
}
int64_t INotification::RepeatInterval() const {
    return ParseTimeSpanOrZero(repeatInterval_Str);
}

}  // namespace MyManager::Plugin::Notification
