#pragma once

#include <string>

#include "services/analytics/Tracker.h"

namespace Analytics {

// Placeholder of the "item_status" record: every change of a booster count. The analytics issue
// completes it.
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

    EventParameters Fields() const {
        static const char* actions[] = {"NONE", "_in", "_out"};
        static const char* items[] = {"NONE", "_hint", "_undo", "_shuffle", "_addSlot"};
        return {{"eventName", "item_status"},
                {"action_name", actions[static_cast<int>(action_name)]},
                {"status_item_position", status_item_position},
                {"status_item_name", items[static_cast<int>(status_item_name)]},
                {"status_previous_count", status_previous_count},
                {"status_current_count", status_current_count}};
    }
};

}  // namespace Analytics
