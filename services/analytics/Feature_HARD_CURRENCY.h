#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "hard_currency": coins or stars changed.
// Properties in wire order; an empty text or a NONE value is not sent.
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

    static const PropertyList<Feature_HARD_CURRENCY>& Properties();
};

}  // namespace Analytics
