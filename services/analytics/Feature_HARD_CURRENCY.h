#pragma once

#include <string>

#include "services/analytics/Tracker.h"

namespace Analytics {

// Placeholder of the "hard_currency" record: every change of coins or stars. The analytics issue
// completes it.
struct Feature_HARD_CURRENCY {
    enum class EVENT_NAME { hard_currency = 0 };
    enum class ACTION_NAME { NONE = 0, _in = 1, _out = 2 };
    enum class STATUS_CURRENCY_NAME { NONE = 0, _coin = 1, _star = 2 };

    EVENT_NAME eventName = EVENT_NAME::hard_currency;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string status_currency_position;
    std::string status_currency_descriptsion;
    STATUS_CURRENCY_NAME status_currency_name = STATUS_CURRENCY_NAME::NONE;
    std::string status_previous_count;
    std::string status_current_count;

    EventParameters Fields() const {
        static const char* actions[] = {"NONE", "_in", "_out"};
        static const char* currencies[] = {"NONE", "_coin", "_star"};
        return {{"eventName", "hard_currency"},
                {"action_name", actions[static_cast<int>(action_name)]},
                {"status_currency_position", status_currency_position},
                {"status_currency_descriptsion", status_currency_descriptsion},
                {"status_currency_name", currencies[static_cast<int>(status_currency_name)]},
                {"status_previous_count", status_previous_count},
                {"status_current_count", status_current_count}};
    }
};

}  // namespace Analytics
