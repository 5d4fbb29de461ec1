#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "session_start": a session began (the event carries no parameters).
// Properties in wire order; an empty text or a NONE value is not sent.
struct Feature_SESSION_START {
    enum class EVENT_NAME { session_start = 0 };

    EVENT_NAME eventName = EVENT_NAME::session_start;

    static const PropertyList<Feature_SESSION_START>& Properties();
};

}  // namespace Analytics
