#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "level_status": a normal level starts, is revived, is left unfinished or ends.
// Properties in wire order; an empty text or a NONE value is not sent.
struct Feature_LEVEL_STATUS {
    enum class EVENT_NAME { level_status = 0 };
    enum class ACTION_TYPE { NONE = 0, _start = 1, _action = 2, _end = 3 };
    enum class ACTION_NAME { NONE = 0, _revive = 1, _break = 2 };
    enum class RESULT { NONE = 0, _win = 1, _lose = 2 };
    enum class REVIVE_REASON { NONE = 0, _time = 1, _full = 2 };
    enum class REVIVE_TYPE { NONE = 0, _coin = 1, _ads = 2 };
    enum class LOSE_REASON { NONE = 0, _time = 1, _full = 2 };

    EVENT_NAME eventName = EVENT_NAME::level_status;
    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string level;
    std::string number_time_play;
    std::string duration_time_play;
    RESULT result = RESULT::NONE;
    REVIVE_REASON revive_reason = REVIVE_REASON::NONE;
    REVIVE_TYPE revive_type = REVIVE_TYPE::NONE;
    LOSE_REASON lose_reason = LOSE_REASON::NONE;
    std::string item_undo;
    std::string item_hint;
    std::string item_shuffle;

    static const PropertyList<Feature_LEVEL_STATUS>& Properties();
};

}  // namespace Analytics
