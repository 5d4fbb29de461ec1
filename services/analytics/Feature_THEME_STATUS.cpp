/*
 * Maps a theme_status record to its wire names and texts, with theme_index passed through as the
 * caller wrote it.
 */
#include "services/analytics/Feature_THEME_STATUS.h"

namespace Analytics {
namespace {
using R = Feature_THEME_STATUS;
constexpr const char* kEventName[] = {"theme_status"};
constexpr const char* kActionType[] = {"NONE", "_background", "_icon"};
// Indexed by ACTION_NAME: _buy is 2 and reads "_buy", so a new action belongs at the end of both
// lists.
constexpr const char* kActionName[] = {"NONE", "_view", "_buy", "_use"};
}  // namespace

const PropertyList<R>& R::Properties() {
    static const PropertyList<R> list = {
        {"eventName", [](const R& r) { return EnumText(r.eventName, kEventName); }},
        {"action_type", [](const R& r) { return EnumText(r.action_type, kActionType); }},
        {"action_name", [](const R& r) { return EnumText(r.action_name, kActionName); }},
        {"theme_index", [](const R& r) { return r.theme_index; }},
    };
    return list;
}

}  // namespace Analytics
