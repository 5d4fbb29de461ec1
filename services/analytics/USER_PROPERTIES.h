#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/analytics/EventProperty.h"
#include "services/analytics/USER_PROPERTIES_TYPE.h"

namespace Analytics {

// One user property to set: the property (its member name is sent) and its value as text.
struct USER_PROPERTIES {
    USER_PROPERTIES() = default;
    USER_PROPERTIES(USER_PROPERTIES_TYPE property, std::string text)
        : user_properties(property), value(std::move(text)) {}

    USER_PROPERTIES_TYPE user_properties = USER_PROPERTIES_TYPE::unlock_level;
    std::string value;

    static const PropertyList<USER_PROPERTIES>& Properties();
    static std::string NameOf(USER_PROPERTIES_TYPE property);
    static std::optional<USER_PROPERTIES_TYPE> TypeNamed(std::string_view name);
};

}  // namespace Analytics
