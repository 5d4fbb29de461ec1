#include "services/analytics/USER_PROPERTIES.h"

namespace Analytics {
namespace {
using R = USER_PROPERTIES;
constexpr const char* kPropertyNames[] = {
    "unlock_level",      "session_start",           "total_duration_play",  "count_open_chest_star",
    "user_iap",          "hardcurrency_star",       "hardcurrency_coin",    "user_iap_count",
    "user_ads_rewarded", "user_ads_rewarded_count", "user_ads_inter_count", "user_type",
};
}  // namespace

std::string USER_PROPERTIES::NameOf(USER_PROPERTIES_TYPE property) {
    return EnumText(property, kPropertyNames);
}

const PropertyList<R>& R::Properties() {
    static const PropertyList<R> list = {
        {"user_properties", [](const R& r) { return NameOf(r.user_properties); }},
        {"value", [](const R& r) { return r.value; }},
    };
    return list;
}

}  // namespace Analytics
