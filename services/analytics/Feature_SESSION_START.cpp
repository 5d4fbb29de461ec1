/*
 * Maps a session_start record to a table with a single row, the event name, since the record has
 * no other field.
 */
#include "services/analytics/Feature_SESSION_START.h"

namespace Analytics {
namespace {
using R = Feature_SESSION_START;
constexpr const char* kEventName[] = {"session_start"};
}  // namespace

const PropertyList<R>& R::Properties() {
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
    };
    return list;
}

}  // namespace Analytics
