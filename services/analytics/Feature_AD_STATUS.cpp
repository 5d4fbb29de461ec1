/*
 * Builds the table through which an ad_status record is read as pairs of name and text.
 * Enumeration fields go through EnumText with the name arrays below, while text fields are
 * returned as copies. Each reader takes the record as its argument, so one shared table serves
 * every record.
 */
#include "services/analytics/Feature_AD_STATUS.h"

namespace Analytics {
namespace {
using R = Feature_AD_STATUS;
constexpr const char* kEventName[] = {"ad_status"};
// Entries must keep the order of ACTION_NAME, because the value is the index: _force_ads is 2 and
// reads "_force_ads", while a cast 4 would read "4".
constexpr const char* kActionName[] = {"NONE", "_ads_reward", "_force_ads", "_"};
constexpr const char* kStatusResult[] = {"NONE", "_start", "_fail", "_succeed", "_rewarded"};
constexpr const char* kStatusInternet[] = {"NONE", "_yes", "_no"};
constexpr const char* kStatusNetwork[] = {"NONE", "_yes", "_no"};
constexpr const char* kStatusRemoveAds[] = {"NONE", "_yes", "_no"};
}  // namespace

const PropertyList<R>& R::Properties() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
        {"action_name", [](const R& r) { return EnumText(r.action_name, kActionName); }},
        {"status_Ad_position", [](const R& r) { return r.status_Ad_position; }},
        {"status_ad_name", [](const R& r) { return r.status_ad_name; }},
        {"status_result", [](const R& r) { return EnumText(r.status_result, kStatusResult); }},
        {"status_internet", [](const R& r) { return EnumText(r.status_internet, kStatusInternet); }},
        {"status_network", [](const R& r) { return EnumText(r.status_network, kStatusNetwork); }},
        {"status_remove_ads", [](const R& r) { return EnumText(r.status_remove_ads, kStatusRemoveAds); }},
        {"status_fail_reason", [](const R& r) { return r.status_fail_reason; }},
    };
    return list;
}

}  // namespace Analytics
