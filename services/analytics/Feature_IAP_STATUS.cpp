/*
 * Maps an iap_status record to its wire names and texts, taking enumeration names from fixed
 * arrays and the remaining fields straight from the record.
 */
#include "services/analytics/Feature_IAP_STATUS.h"

namespace Analytics {
namespace {
using R = Feature_IAP_STATUS;
constexpr const char* kEventName[] = {"iap_status"};
// Follows this record's own STATUS_RESULT, which ends at _succeed (3). The ad record's enumeration
// has a further value, so the two arrays are not interchangeable.
constexpr const char* kStatusResult[] = {"NONE", "_start", "_fail", "_succeed"};
constexpr const char* kStatusInternet[] = {"NONE", "_yes", "_no"};
constexpr const char* kStatusNetwork[] = {"NONE", "_yes", "_no"};
}  // namespace

const PropertyList<R>& R::Properties() {
    // The readers capture nothing, which lets each lambda convert to the plain function pointer
    // that EventProperty stores.
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
        {"status_iap_position", [](const R& r) { return r.status_iap_position; }},
        {"status_iap_name", [](const R& r) { return r.status_iap_name; }},
        {"status_result", [](const R& r) { return EnumText(r.status_result, kStatusResult); }},
        {"status_internet", [](const R& r) { return EnumText(r.status_internet, kStatusInternet); }},
        {"status_network", [](const R& r) { return EnumText(r.status_network, kStatusNetwork); }},
        {"status_fail_reason", [](const R& r) { return r.status_fail_reason; }},
    };
    return list;
}

}  // namespace Analytics
