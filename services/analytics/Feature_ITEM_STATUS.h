#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "item_status": a booster count changed.
// Properties in wire order; an empty text or a NONE value is not sent.
struct Feature_ITEM_STATUS {
    enum class EVENT_NAME { item_status = 0 };
    enum class ACTION_NAME { NONE = 0, _in = 1, _out = 2 };
    enum class STATUS_ITEM_NAME { NONE = 0, _hint = 1, _undo = 2, _shuffle = 3, _addSlot = 4 };

    EVENT_NAME eventName = EVENT_NAME::item_status;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string status_item_position;
    STATUS_ITEM_NAME status_item_name = STATUS_ITEM_NAME::NONE;
    std::string status_previous_count;
    std::string status_current_count;

    static const PropertyList<Feature_ITEM_STATUS>& Properties();
};

}  // namespace Analytics
