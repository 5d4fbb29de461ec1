#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "theme_status": a background or icon theme was viewed, bought or used.
// Properties in wire order; an empty text or a NONE value is not sent.
struct Feature_THEME_STATUS {
    enum class EVENT_NAME { theme_status = 0 };
    enum class ACTION_TYPE { NONE = 0, _background = 1, _icon = 2 };
    enum class ACTION_NAME { NONE = 0, _view = 1, _buy = 2, _use = 3 };

    EVENT_NAME eventName = EVENT_NAME::theme_status;
    ACTION_TYPE action_type = ACTION_TYPE::NONE;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::string theme_index;

    static const PropertyList<Feature_THEME_STATUS>& Properties();
};

}  // namespace Analytics
