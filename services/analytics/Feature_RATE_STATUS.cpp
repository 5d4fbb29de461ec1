/*
 * Maps a rate_status record to two properties: the event name from a one-entry array, and the
 * rating as the text already stored.
 */
#include "services/analytics/Feature_RATE_STATUS.h"

namespace Analytics {
namespace {
using R = Feature_RATE_STATUS;
constexpr const char* kEventName[] = {"rate_status"};
}  // namespace

const PropertyList<R>& R::Properties() {
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
        {"status_ratestar", [](const R& r) { return r.status_ratestar; }},
    };
    return list;
}

}  // namespace Analytics
