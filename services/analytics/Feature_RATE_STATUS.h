#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "rate_status": the player rated the game (status_ratestar is the stored rating).
// Properties in wire order; an empty text or a NONE value is not sent.
struct Feature_RATE_STATUS {
    enum class EVENT_NAME { rate_status = 0 };

    EVENT_NAME eventName = EVENT_NAME::rate_status;
    std::string status_ratestar;

    static const PropertyList<Feature_RATE_STATUS>& Properties();
};

}  // namespace Analytics
