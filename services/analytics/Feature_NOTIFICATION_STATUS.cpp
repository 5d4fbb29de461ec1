/*
 * Maps a notification_status record to two properties: the event name from a one-entry array, and
 * action_time exactly as the caller formatted it.
 */
#include "services/analytics/Feature_NOTIFICATION_STATUS.h"

namespace Analytics {
namespace {
using R = Feature_NOTIFICATION_STATUS;
constexpr const char* kEventName[] = {"notification_status"};
}  // namespace

const PropertyList<R>& R::Properties() {
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
        {"action_time", [](const R& r) { return r.action_time; }},
    };
    return list;
}

}  // namespace Analytics
