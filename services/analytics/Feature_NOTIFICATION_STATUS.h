#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "notification_status": the game was opened from a tapped notification (action_time "dd MM yyyy").
// Properties in wire order; an empty text or a NONE value is not sent.
struct Feature_NOTIFICATION_STATUS {
    enum class EVENT_NAME { notification_status = 0 };

    EVENT_NAME eventName = EVENT_NAME::notification_status;
    std::string action_time;

    static const PropertyList<Feature_NOTIFICATION_STATUS>& Properties();
};

}  // namespace Analytics
