/*
 * Maps a setting_status record to its wire names and texts. Here action_type and action_name are
 * free text, so whatever the caller stored is passed on unchanged.
 */
#include "services/analytics/Feature_SETTING_STATUS.h"

namespace Analytics {
namespace {
using R = Feature_SETTING_STATUS;
constexpr const char* kEventName[] = {"setting_status"};
}  // namespace

const PropertyList<R>& R::Properties() {
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
        {"action_type", [](const R& r) { return r.action_type; }},
        {"action_name", [](const R& r) { return r.action_name; }},
    };
    return list;
}

}  // namespace Analytics
