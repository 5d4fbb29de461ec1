/*
 * Translates user properties between enum value and sent name, and lists how a property record is
 * read as text.
 */
#include "services/analytics/USER_PROPERTIES.h"

#include <iterator>

namespace Analytics {
namespace {
using R = USER_PROPERTIES;
// The order must follow the enum values, as TypeNamed casts an index straight to a member:
// "user_iap" at index 4 is user_iap = 4. A name inserted in the middle would shift those after it.
constexpr const char* kPropertyNames[] = {
    "unlock_level",      "session_start",           "total_duration_play",  "count_open_chest_star",
    "user_iap",          "hardcurrency_star",       "hardcurrency_coin",    "user_iap_count",
    "user_ads_rewarded", "user_ads_rewarded_count", "user_ads_inter_count", "user_type",
};
}  // namespace

std::string USER_PROPERTIES::NameOf(USER_PROPERTIES_TYPE property) {
    return EnumText(property, kPropertyNames);
}

std::optional<USER_PROPERTIES_TYPE> USER_PROPERTIES::TypeNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(kPropertyNames); ++i)
        if (name == kPropertyNames[i]) return static_cast<USER_PROPERTIES_TYPE>(i);
    return std::nullopt;
}

const PropertyList<R>& R::Properties() {
    // Built once, on the first call. TrackerController::SetUserProperty reads these entries by
    // position, so their order must stay.
    static const PropertyList<R> list = {
        {"user_properties", [](const R& r) { return NameOf(r.user_properties); }},
        {"value", [](const R& r) { return r.value; }},
    };
    return list;
}

}  // namespace Analytics
