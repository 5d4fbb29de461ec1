#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "setting_status": a setting changed (action_type names it, action_name is the new value).
// Properties in wire order; an empty text or a NONE value is not sent.
struct Feature_SETTING_STATUS {
    enum class EVENT_NAME { setting_status = 0 };

    EVENT_NAME eventName = EVENT_NAME::setting_status;
    std::string action_type;
    std::string action_name;

    static const PropertyList<Feature_SETTING_STATUS>& Properties();
};

}  // namespace Analytics
