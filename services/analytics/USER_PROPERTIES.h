#pragma once

#include <string>

#include "services/analytics/Tracker.h"

namespace Analytics {

// Placeholder of the user-property record (only the two properties the economy sets are named).
// The analytics issue completes it.
struct USER_PROPERTIES {
    enum class USER_PROPERTIES_TYPE { hardcurrency_star = 5, hardcurrency_coin = 6 };

    USER_PROPERTIES_TYPE user_properties = USER_PROPERTIES_TYPE::hardcurrency_coin;
    std::string value;

    EventParameters Fields() const {
        return {{"user_properties", user_properties == USER_PROPERTIES_TYPE::hardcurrency_star
                                        ? "hardcurrency_star"
                                        : "hardcurrency_coin"},
                {"value", value}};
    }
};

}  // namespace Analytics
